#!/usr/bin/python3
"""A small HTTP server for tests: files of a folder, plus /status/NNN answering with that status.

Prints its port on the first line of standard output, then serves until killed.
"""
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.startswith("/status/"):
            code = int(self.path.split("/")[2])
            body = b"" if code in (204, 304) else ("status %d" % code).encode()
            self.send_response(code)
            self.send_header("Content-Length", str(len(body)))
            if code in (301, 302):
                self.send_header("Location", "/kep.png")
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()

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
