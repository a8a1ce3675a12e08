#!/usr/bin/python3
"""A TCP proxy on loopback in front of a database server, that cuts a connection the way a network does.

    cutting_proxy.py TARGET_PORT

Prints its own port on the first line of standard output, then forwards every connection to
127.0.0.1:TARGET_PORT. Commands, one a line on standard input:
    cut [N] TEXT  the Nth time (default: the next time) TEXT passes from a client to the server, that
                  connection is closed on both sides before TEXT reaches the server; "cut" is printed then
    drop        every open connection is closed at once ("dropped N" is printed)
    silent      the proxy goes silent the way a hung peer or a switch dropping packets does: every open
                connection, and every one made until "speak", passes nothing more either way and is never
                closed by the proxy; "silent N" is printed (N: the connections open then)
    speak       connections made from now on are forwarded again ("speaking" is printed); those that went
                silent stay so until their client gives up
"""
import socket
import sys
import threading

lock = threading.Lock()
armed = None  # bytes that cut the connection carrying them
passes = 0  # how many times the armed bytes may still pass before they cut
connections = set()
silent = False
muted = set()  # connections that pass nothing any more


def say(line):
    print(line, flush=True)


def close(pair):
    for s in pair:
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        s.close()


def pump(source, target, pair, watch):
    global armed, passes
    seen = b""
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            with lock:
                if pair in muted:
                    continue
            if watch:
                with lock:
                    marker = armed
                    if marker is not None and marker in seen[-len(marker):] + data:
                        if passes > 0:
                            passes -= 1
                            marker = None
                        else:
                            armed = None
                    else:
                        marker = None
                if marker is not None:
                    close(pair)
                    say("cut")
                    break
                seen = (seen + data)[-4096:]
            target.sendall(data)
    except OSError:
        pass
    with lock:
        connections.discard(pair)
        muted.discard(pair)
    close(pair)


def serve(listener, target_port):
    while True:
        client, _ = listener.accept()
        try:
            server = socket.create_connection(("127.0.0.1", target_port))
        except OSError:
            client.close()
            continue
        pair = (client, server)
        with lock:
            connections.add(pair)
            if silent:
                muted.add(pair)
        threading.Thread(target=pump, args=(client, server, pair, True), daemon=True).start()
        threading.Thread(target=pump, args=(server, client, pair, False), daemon=True).start()


def main():
    global armed, passes, silent
    target_port = int(sys.argv[1])
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    say(listener.getsockname()[1])
    threading.Thread(target=serve, args=(listener, target_port), daemon=True).start()
    for line in sys.stdin:
        command, _, text = line.rstrip("\n").partition(" ")
        if command == "cut":
            count, _, rest = text.partition(" ")
            with lock:
                if count.isdigit() and rest:
                    passes, armed = int(count) - 1, rest.encode("utf-8")
                else:
                    passes, armed = 0, text.encode("utf-8")
        elif command == "drop":
            with lock:
                open_now = list(connections)
                connections.clear()
            for pair in open_now:
                close(pair)
            say("dropped %d" % len(open_now))
        elif command == "silent":
            with lock:
                silent = True
                muted.update(connections)
                open_now = len(connections)
            say("silent %d" % open_now)
        elif command == "speak":
            with lock:
                silent = False
            say("speaking")


if __name__ == "__main__":
    main()
