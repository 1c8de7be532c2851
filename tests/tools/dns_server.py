#!/usr/bin/env python3
"""Stand-in for a DNS server, for the tests: answers SRV queries over UDP on port 53 of a loopback
address 127.0.0.2 and up (the first it can bind), since the resolver the program's Qt uses asks
port 53 only. Prints "<address>" first once it listens, or "unavailable: <reason>" and ends when
it cannot listen (no right to bind port 53); then one line "asked <name>" per query. Serves until
its standard input closes, so a test that dies takes the server with it.

Usage: dns_server.py --name <name> [--record <target>:<port>]... [--answer srv|nxdomain|servfail]
  srv        the SRV records given for <name> (none given: an answer without records)
  nxdomain   the name does not exist
  servfail   the server failed
Any other name is answered as not existing.
"""
import argparse
import socket
import struct
import sys
import threading

TYPE_SRV = 33
CLASS_IN = 1
NOERROR, SERVFAIL, NXDOMAIN = 0, 2, 3


def encode_name(name):
    return b"".join(bytes([len(label)]) + label.encode("ascii")
                    for label in name.rstrip(".").split(".")) + b"\x00"


def read_question(packet):
    """The query's name and type, and where its question ends."""
    labels = []
    at = 12
    while packet[at] != 0:
        length = packet[at]
        labels.append(packet[at + 1:at + 1 + length].decode("ascii", "replace"))
        at += 1 + length
    qtype, _ = struct.unpack(">HH", packet[at + 1:at + 5])
    return ".".join(labels), qtype, at + 5


def answer(packet, args):
    ident, flags = struct.unpack(">HH", packet[:4])
    name, qtype, end = read_question(packet)
    print(f"asked {name}", flush=True)
    records = []
    if name.lower() != args.name.lower():
        code = NXDOMAIN
    elif args.answer == "nxdomain":
        code = NXDOMAIN
    elif args.answer == "servfail":
        code = SERVFAIL
    else:
        code = NOERROR
        if qtype == TYPE_SRV:
            for number, record in enumerate(args.record):
                target, port = record.rsplit(":", 1)
                data = struct.pack(">HHH", 1, 10 + number, int(port)) + encode_name(target)
                # The name is the question's, by a pointer to it.
                records.append(struct.pack(">HHHIH", 0xC00C, TYPE_SRV, CLASS_IN, 60, len(data))
                               + data)
    # A response, authoritative, recursion desired copied and available.
    reply_flags = 0x8000 | 0x0400 | (flags & 0x0100) | 0x0080 | code
    header = struct.pack(">HHHHHH", ident, reply_flags, 1, len(records), 0, 0)
    return header + packet[12:end] + b"".join(records)


def bind():
    for last in range(2, 255):
        sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        try:
            sock.bind((f"127.0.0.{last}", 53))
            return sock
        except PermissionError as error:
            sock.close()
            print(f"unavailable: {error}", flush=True)
            sys.exit(0)
        except OSError:
            sock.close()
    print("unavailable: no loopback address has port 53 free", flush=True)
    sys.exit(0)


def serve(sock, args):
    while True:
        packet, peer = sock.recvfrom(4096)
        try:
            sock.sendto(answer(packet, args), peer)
        except (IndexError, struct.error, UnicodeError):
            pass  # not a query


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--name", required=True)
    parser.add_argument("--record", action="append", default=[])
    parser.add_argument("--answer", choices=["srv", "nxdomain", "servfail"], default="srv")
    args = parser.parse_args()
    sock = bind()
    threading.Thread(target=serve, args=(sock, args), daemon=True).start()
    print(sock.getsockname()[0], flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
