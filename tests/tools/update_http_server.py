#!/usr/bin/env python3
"""HTTP server for the update tests, on 127.0.0.1 at a free port; prints "PORT <n>" once ready.

Serves the files of the folder given as its argument (404 with a small page when missing), and:
  /redirect/<path>   302 to /<path>
  /redirect-to-port/<port>  302 to the same server's /updates.update at that port
  /stall-answer      reads the request, never answers
  /stall-body        answers 200 with a short first part of the body, then sends nothing more
  /held/updates.update  answers 200 with the start of a newer version file, then makes a file
                     "held" in the folder and sends a line end a second while it is there; once
                     it is gone, the rest of the version file
  /huge              a body of 4 MiB of "0123456789abcdef"
  /agent             the request's User-Agent as the body
A request in absolute form (as a client sends it to a proxy) is served by its path.
"""
import http.server
import os
import sys
import time
import urllib.parse

NOT_FOUND_PAGE = b"<html><body><h1>404 Not Found</h1></body></html>\r\n"
STALL_BODY_START = b"[Wavelark]\r\nVersionNumber=11\r\n"
HUGE_PATTERN = b"0123456789abcdef"
HUGE_SIZE = 4 * 1024 * 1024
STALL_SECONDS = 60
HELD_START = b"[Wavelark]\r\n"
HELD_REST = b"VersionNumber=11\r\nVersionText=1.1\r\n"


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        try:
            self.route(path)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client stopped reading, as it is meant to

    def route(self, path):
        if path.startswith("/redirect/"):
            self.send_response(302)
            self.send_header("Location", path[len("/redirect"):])
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif path.startswith("/redirect-to-port/"):
            port = path[len("/redirect-to-port/"):]
            self.send_response(302)
            self.send_header("Location", f"http://127.0.0.1:{port}/updates.update")
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif path == "/stall-answer":
            time.sleep(STALL_SECONDS)
        elif path == "/stall-body":
            self.send_head(200, 1000)
            self.wfile.write(STALL_BODY_START)
            self.wfile.flush()
            time.sleep(STALL_SECONDS)
        elif path == "/held/updates.update":
            self.send_held()
        elif path == "/huge":
            self.send_head(200, HUGE_SIZE)
            chunk = HUGE_PATTERN * 4096
            for _ in range(HUGE_SIZE // len(chunk)):
                self.wfile.write(chunk)
        elif path == "/agent":
            self.send_body(200, self.headers.get("User-Agent", "").encode())
        else:
            self.send_file(path)

    # No length: the body ends with the connection.
    def send_held(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.end_headers()
        self.wfile.write(HELD_START)
        self.wfile.flush()
        held = os.path.join(self.root, "held")
        open(held, "wb").close()
        deadline = time.monotonic() + STALL_SECONDS
        next_byte = time.monotonic() + 1
        while os.path.exists(held) and time.monotonic() < deadline:
            time.sleep(0.01)
            if time.monotonic() >= next_byte:
                self.wfile.write(b"\n")
                self.wfile.flush()
                next_byte += 1
        self.wfile.write(HELD_REST)

    def send_file(self, path):
        file_name = os.path.join(self.root, path.lstrip("/"))
        if os.path.isfile(file_name):
            with open(file_name, "rb") as f:
                self.send_body(200, f.read())
        else:
            self.send_body(404, NOT_FOUND_PAGE)

    def send_head(self, status, length):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(length))
        self.end_headers()

    def send_body(self, status, body):
        self.send_head(status, len(body))
        self.wfile.write(body)

    def log_message(self, format, *args):
        pass


def main():
    Handler.root = sys.argv[1]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(f"PORT {server.server_address[1]}", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
