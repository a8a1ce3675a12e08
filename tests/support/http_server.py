#!/usr/bin/python3
"""A small HTTP server for tests: files of a folder, plus servers that misbehave, chosen by the path.

/status/NNN        answers with that status
/delay/S/PATH      prints "delaying /PATH", answers PATH after S seconds, then prints "delayed /PATH"
/silent/...        accepts and never answers
/drip/...          answers 200 and sends a byte every half second, forever
/large/N           sends N bytes fast, with their length announced, then prints "sent /large/N B" (B: bytes
                   sent before the client left or the body ended)
/stream/N          the same without a length (the body ends when the connection closes)
/cut/N/PATH        answers PATH with its whole length announced, but sends only its first N bytes and closes

Prints its port on the first line of standard output, then serves until killed.
"""
import http.server
import sys
import threading
import time

CHUNK = b"x" * (1 << 20)


def report(line):
    print(line, flush=True)


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        parts = self.path.split("/")
        kind = parts[1]
        if kind == "status":
            self.status(int(parts[2]))
        elif kind == "delay":
            self.path = "/" + "/".join(parts[3:])
            report("delaying " + self.path)
            time.sleep(float(parts[2]))
            try:
                self.do_GET()
            except OSError:
                pass  # the client went away meanwhile
            report("delayed " + self.path)
        elif kind == "silent":
            threading.Event().wait()
        elif kind == "drip":
            self.drip()
        elif kind in ("large", "stream"):
            self.body(int(parts[2]), announced=kind == "large")
        elif kind == "cut":
            self.cut(int(parts[2]), "/".join(parts[3:]))
        else:
            super().do_GET()

    def status(self, code):
        body = b"" if code in (204, 304) else ("status %d" % code).encode()
        self.send_response(code)
        self.send_header("Content-Length", str(len(body)))
        if code in (301, 302):
            self.send_header("Location", "/kep.png")
        self.end_headers()
        self.wfile.write(body)

    def drip(self):
        self.send_response(200)
        self.send_header("Content-Type", "image/png")
        self.end_headers()
        try:
            while True:
                self.wfile.write(b"x")
                self.wfile.flush()
                time.sleep(0.5)
        except OSError:
            pass

    def body(self, size, announced):
        self.send_response(200)
        if announced:
            self.send_header("Content-Length", str(size))
        self.end_headers()
        sent = 0
        try:
            while sent < size:
                piece = CHUNK[: min(len(CHUNK), size - sent)]
                self.wfile.write(piece)
                sent += len(piece)
        except OSError:
            pass
        report("sent %s %d" % (self.path, sent))

    def cut(self, sent, path):
        try:
            with open(self.translate_path("/" + path), "rb") as f:
                data = f.read()
        except OSError:
            self.status(404)
            return
        self.send_response(200)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data[:sent])
        self.wfile.flush()
        self.close_connection = True

    def log_message(self, *args):
        pass


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), lambda *a, **k: Handler(*a, directory=root, **k))
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
