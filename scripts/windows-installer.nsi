; The workstation installer of Vezérlőpult (appsetup_win64.exe), made by scripts/windows-installer from
; dist/windows. makensis gets VERSION, DIST (the laid-out folder) and OUT (the installer) with -D.
;
; A first install puts the program into Program Files and makes config.ini from config.ini.example; an upgrade
; replaces the program, its DLLs, plug-ins and templates and never touches config.ini or PDF\. Started by the
; program from its own Update folder (the update check), it shows only its progress and closes by itself; /S
; installs without any window. The uninstaller keeps config.ini and PDF\.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define APP "Vezérlőpult"
!define PUBLISHER "Veltamar Kft."
!define EXE "vezerlopult.exe"
!define APPKEY "Software\Veltamar\Vezerlopult"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vezerlopult"
; Built-in Users may change only what the program writes into: Update\ and PDF\. Never the program's own folder:
; whoever may write there may replace the program or plant a DLL it loads, and be run by the next administrator.
!define USERS_SID "*S-1-5-32-545"

Name "${APP} ${VERSION}"
OutFile "${OUT}"
InstallDir "$PROGRAMFILES64\Vezerlopult"
BrandingText "${PUBLISHER}"

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh

Var Upgrading ; 1 when started by the installed program from its Update folder

!macro GrantUsers FOLDER
  nsExec::ExecToLog '"$SYSDIR\icacls.exe" "${FOLDER}" /grant ${USERS_SID}:(OI)(CI)M'
  Pop $0
  ${If} $0 != 0
    DetailPrint "icacls: $0 (a felhasználók írási joga nem állítható be: ${FOLDER})"
  ${EndIf}
!macroend

!define MUI_ABORTWARNING
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenUpgrading
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenUpgrading
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Hungarian"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "A ${APP} 64 bites Windowst igényel."
    Abort
  ${EndIf}
  SetRegView 64
  ReadRegStr $0 HKLM "${APPKEY}" "InstallDir"
  ${If} $0 != ""
    StrCpy $INSTDIR $0
    ${If} "$EXEDIR" == "$0\Update"
      StrCpy $Upgrading 1
      SetAutoClose true
    ${EndIf}
  ${EndIf}
FunctionEnd

Function SkipWhenUpgrading
  ${If} $Upgrading == 1
    Abort
  ${EndIf}
FunctionEnd

; The program that started an update ends right after; its files are replaced once it has gone (30 s at most).
Function WaitForProgramToEnd
  ${IfNot} ${FileExists} "$INSTDIR\${EXE}"
    Return
  ${EndIf}
  StrCpy $1 0
  ${Do}
    ; A running program cannot be opened for writing (renaming it would work and prove nothing).
    ClearErrors
    FileOpen $2 "$INSTDIR\${EXE}" a
    ${IfNot} ${Errors}
      FileClose $2
      Return
    ${EndIf}
    IntOp $1 $1 + 1
    ${If} $1 > 60
      MessageBox MB_ICONSTOP "A ${APP} még fut: zárja be, és indítsa újra a telepítőt." /SD IDOK
      Abort
    ${EndIf}
    Sleep 500
  ${Loop}
FunctionEnd

Section "Install"
  SetShellVarContext all
  SetRegView 64
  SetOutPath "$INSTDIR"
  Call WaitForProgramToEnd
  ; What comes with a version is replaced whole; the settings and the documents stay.
  RMDir /r "$INSTDIR\templates"
  RMDir /r "$INSTDIR\guide"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\printsupport"
  RMDir /r "$INSTDIR\sqldrivers"
  RMDir /r "$INSTDIR\imageformats"
  RMDir /r "$INSTDIR\translations"
  File /r "${DIST}/*"
  ${IfNot} ${FileExists} "$INSTDIR\config.ini"
    CopyFiles /SILENT "$INSTDIR\config.ini.example" "$INSTDIR\config.ini"
  ${EndIf}
  CreateDirectory "$INSTDIR\Update"
  CreateDirectory "$INSTDIR\PDF"
  !insertmacro GrantUsers "$INSTDIR\Update"
  !insertmacro GrantUsers "$INSTDIR\PDF"

  CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\${EXE}"
  CreateShortCut "$DESKTOP\${APP}.lnk" "$INSTDIR\${EXE}"

  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${APPKEY}" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${APPKEY}" "Version" "${VERSION}"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTKEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\${EXE}"
  WriteRegStr HKLM "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTKEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$DESKTOP\${APP}.lnk"
  RMDir /r "$INSTDIR\templates"
  RMDir /r "$INSTDIR\guide"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\printsupport"
  RMDir /r "$INSTDIR\sqldrivers"
  RMDir /r "$INSTDIR\imageformats"
  RMDir /r "$INSTDIR\translations"
  RMDir /r "$INSTDIR\Update"
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\*.ico"
  Delete "$INSTDIR\qt.conf"
  Delete "$INSTDIR\config.ini.example"
  ; config.ini and PDF\ stay; the folder goes only when nothing else is left in it.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTKEY}"
  DeleteRegKey HKLM "${APPKEY}"
SectionEnd
