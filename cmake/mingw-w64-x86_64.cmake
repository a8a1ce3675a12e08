# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the POSIX-thread compilers, for std::thread),
# against the dependencies scripts/windows-toolchain built into VP_WIN_PREFIX.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VP_WIN_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VP_WIN_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VP_WIN_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VP_WIN_TRIPLET}-windres)
set(CMAKE_AR ${VP_WIN_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${VP_WIN_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# The prefix comes from the environment, so the checks CMake compiles on its own see it too.
if(DEFINED ENV{VP_WIN_PREFIX})
  set(VP_WIN_PREFIX $ENV{VP_WIN_PREFIX})
else()
  set(VP_WIN_PREFIX $ENV{HOME}/.cache/vp-win/prefix)
endif()

set(CMAKE_FIND_ROOT_PATH ${VP_WIN_PREFIX} /usr/${VP_WIN_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the prefix's .pc files only, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} ${VP_WIN_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
