#!/usr/bin/python3
"""Runs programs of this machine for Windows test programs under Wine (the relay of tests/support/host_program).

Wine starts a Unix program, but hands it neither the caller's pipes nor a process handle to wait on, so a
Windows test program could not read a Python peer's port or pdftotext's output. host_relay_client.exe,
started in the program's place, connects here and sends one JSON line {"argv": [...], "cwd": "..."}; this
server runs the program and passes on frames of one byte, a 4-byte length and that many bytes: from the
client b"I" (standard input) and b"C" (end of input), to it b"O" and b"E" (standard output and error), and
finally b"X" with the exit code (signed). A client that goes away takes its program with it.

Arguments that are Windows paths (C:/..., Z:\\...) become the Unix paths Wine maps them to.

    host_relay.py WINEPREFIX     prints the port it listens on, then serves until killed
"""
import json
import os
import re
import socket
import struct
import subprocess
import sys
import threading

WINDOWS_PATH = re.compile(r"^([A-Za-z]):[\\/]")


def unix_path(text, prefix):
    """A Windows path as Wine maps it (a drive letter's folder under the prefix); anything else as it is."""
    key, eq, value = text.partition("=") if text.startswith("--") else ("", "", text)
    match = WINDOWS_PATH.match(value)
    if not match:
        return text
    drive = os.path.realpath(os.path.join(prefix, "dosdevices", match.group(1).lower() + ":"))
    return key + eq + os.path.join(drive, value[3:].replace("\\", "/"))


def serve(conn, prefix):
    send_lock = threading.Lock()

    def send(kind, payload):
        with send_lock:
            conn.sendall(kind + struct.pack("<I", len(payload)) + payload)

    reader = conn.makefile("rb")
    header = json.loads(reader.readline())
    argv = [unix_path(a, prefix) for a in header["argv"]]
    cwd = unix_path(header.get("cwd", ""), prefix) or None
    try:
        child = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                 cwd=cwd if cwd and os.path.isdir(cwd) else None)
    except OSError as e:
        send(b"E", ("cannot start %s: %s\n" % (argv[0], e)).encode())
        send(b"X", struct.pack("<i", 127))
        return

    def pump(stream, kind):
        for chunk in iter(lambda: stream.read1(65536), b""):
            send(kind, chunk)

    def feed():
        try:
            while True:
                head = reader.read(5)
                if len(head) < 5:
                    child.kill()  # the client went away
                    return
                kind, size = head[:1], struct.unpack("<I", head[1:])[0]
                data = reader.read(size)
                if kind == b"C":
                    child.stdin.close()
                elif not child.stdin.closed:
                    child.stdin.write(data)
                    child.stdin.flush()
        except OSError:
            child.kill()

    pumps = [threading.Thread(target=pump, args=(child.stdout, b"O"), daemon=True),
             threading.Thread(target=pump, args=(child.stderr, b"E"), daemon=True)]
    for t in pumps:
        t.start()
    threading.Thread(target=feed, daemon=True).start()
    try:
        code = child.wait()
        for t in pumps:
            t.join()
        send(b"X", struct.pack("<i", code))
    except OSError:
        child.kill()


def watch(conn, prefix):
    try:
        serve(conn, prefix)
    except OSError:
        pass
    finally:
        conn.close()


def main():
    prefix = sys.argv[1]
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(64)
    print(server.getsockname()[1], flush=True)
    while True:
        conn, _ = server.accept()
        threading.Thread(target=watch, args=(conn, prefix), daemon=True).start()


if __name__ == "__main__":
    main()
