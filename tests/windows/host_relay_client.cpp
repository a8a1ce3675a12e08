// A program of the test machine, run for a Windows test program under Wine: host_relay_client PROGRAM ARGS...
// runs PROGRAM on the Linux side through tests/windows/host_relay.py (its port in VP_HOST_RELAY_PORT), passing
// on standard input, output, error and the exit code (frames as host_relay.py describes them).
#include <winsock2.h> // before windows.h

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Shared by two threads: wmain receives on it while forwardInput sends. wmain itself sends only
// the header, before that thread starts, so frames cannot mix.
SOCKET relay = INVALID_SOCKET;

std::string utf8(const wchar_t *text)
{
    // The length -1 makes the count include the final zero: "ab" gives n = 3 and a string of 2
    // characters.
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n > 0 ? n - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    return out;
}

std::string jsonString(const std::string &text)
{
    std::string out = "\"";
    // unsigned matters: as a signed char, a UTF-8 byte such as 0xC3 would be negative and be
    // escaped as a control character. Bytes from 0x80 up pass through unchanged.
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + '"';
}

// send may take only part of the data, hence the loop. With size 0 it succeeds without touching
// data, which lets the 'C' frame pass nullptr.
bool sendAll(const char *data, size_t size)
{
    while (size > 0) {
        const int n = send(relay, data, int(size), 0);
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// The size goes out in the machine's own byte order: 300 bytes of input get the head 'I', 2C 01 00
// 00 on little-endian Windows.
bool sendFrame(char kind, const char *data, uint32_t size)
{
    char head[5] = {kind};
    std::memcpy(head + 1, &size, 4);
    return sendAll(head, 5) && sendAll(data, size);
}

bool receiveAll(char *data, size_t size)
{
    while (size > 0) {
        const int n = recv(relay, data, int(size), 0);
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

void forwardInput()
{
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    char buffer[65536];
    DWORD n = 0;
    while (in != INVALID_HANDLE_VALUE && in != nullptr && ReadFile(in, buffer, sizeof buffer, &n, nullptr) && n > 0)
        if (!sendFrame('I', buffer, n))
            return;
    // Reached at the end of the input, after a failed read and when there is no input handle, but
    // not after a failed send.
    sendFrame('C', nullptr, 0);
}

void writeAll(HANDLE to, const std::string &data)
{
    DWORD written = 0;
    // WriteFile may write less than asked. On an error the rest of this block is dropped and the
    // caller goes on, so a closed output does not lose the exit code.
    for (size_t at = 0; at < data.size(); at += written)
        if (!WriteFile(to, data.data() + at, DWORD(data.size() - at), &written, nullptr))
            return;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const char *port = std::getenv("VP_HOST_RELAY_PORT");
    WSADATA wsa;
    // 126 means the command could not be handed to the relay; 125 below means the connection ended
    // before an exit code came.
    if (argc < 2 || !port || WSAStartup(MAKEWORD(2, 2), &wsa) != 0)
        return 126;
    relay = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(u_short(std::atoi(port)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(relay, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return 126;

    // One line of JSON without this client's own name: "ls -l" run in Z:\tmp sends {"argv": ["ls",
    // "-l"], "cwd": "Z:\\tmp"}.
    std::string header = "{\"argv\": [";
    for (int i = 1; i < argc; ++i)
        header += (i > 1 ? ", " : "") + jsonString(utf8(argv[i]));
    wchar_t cwd[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, cwd);
    header += "], \"cwd\": " + jsonString(utf8(cwd)) + "}\n";
    if (!sendAll(header.data(), header.size()))
        return 126;
    // Detached, because ReadFile can block on input that never ends, and joining the thread would
    // then keep this process alive after the program has finished.
    std::thread(forwardInput).detach();

    for (;;) {
        char head[5];
        if (!receiveAll(head, 5))
            return 125; // the relay went away without an exit code
        uint32_t size = 0;
        std::memcpy(&size, head + 1, 4);
        std::string data(size, '\0');
        if (!receiveAll(data.data(), size))
            return 125;
        if (head[0] == 'O')
            writeAll(GetStdHandle(STD_OUTPUT_HANDLE), data);
        else if (head[0] == 'E')
            writeAll(GetStdHandle(STD_ERROR_HANDLE), data);
        else if (head[0] == 'X') {
            int32_t code = 0;
            std::memcpy(&code, data.data(), 4);
            // Ends the process even while the input thread is still blocked. A negative code keeps
            // its bits: -1 becomes 0xFFFFFFFF.
            ExitProcess(UINT(code));
        }
    }
}
