#!/usr/bin/python3
"""A mail server for tests: aiosmtpd with implicit TLS (or none), a login, and every message kept.

    smtp_server.py --out DIR [--cert PEM --key KEY] [--user NAME --password SECRET]

Prints its port on the first line of standard output, then serves until killed. Each message it
accepts is written to DIR as N.eml (as received) and N.json: the envelope and what Python's e-mail
parser reads from it (decoded headers, body, attachments, defects). A recipient whose address starts
with "refused" is refused with 550.
"""
import argparse
import asyncio
import base64
import json
import logging
import os
import ssl

from aiosmtpd.smtp import SMTP, AuthResult
import email
import email.policy


def header(msg, name):
    value = msg[name]
    return None if value is None else str(value)


def describe(content, envelope):
    msg = email.message_from_bytes(content, policy=email.policy.default)
    defects = [type(d).__name__ for part in msg.walk() for d in part.defects]
    body_part = msg.get_body(preferencelist=("plain",))
    attachments = []
    for part in msg.iter_attachments():
        attachments.append({
            "filename": part.get_filename(),
            "content_type": part.get_content_type(),
            "transfer_encoding": part.get("Content-Transfer-Encoding", ""),
            "data": base64.b64encode(part.get_payload(decode=True)).decode(),
        })
    sender = msg["From"].addresses[0]
    return {
        "mail_from": envelope.mail_from,
        "rcpt_tos": envelope.rcpt_tos,
        "from_name": sender.display_name,
        "from_address": sender.addr_spec,
        "to": [[a.display_name, a.addr_spec] for a in msg["To"].addresses],
        "subject": header(msg, "Subject"),
        "date": msg["Date"].datetime.timestamp() if msg["Date"] is not None else None,
        "message_id": header(msg, "Message-ID"),
        "x_priority": header(msg, "X-Priority"),
        "content_type": msg.get_content_type(),
        "header_names": list(msg.keys()),
        "body_content_type": body_part.get_content_type(),
        "body_charset": body_part.get_content_charset(),
        "body_transfer_encoding": body_part.get("Content-Transfer-Encoding", ""),
        "body": body_part.get_payload(decode=True).decode("utf-8"),
        "attachments": attachments,
        "defects": defects,
    }


class Handler:
    def __init__(self, out):
        self.out = out
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refused"):
            return "550 5.1.1 Nincs ilyen postafiok"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.out, str(self.count))
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        try:
            description = describe(envelope.original_content, envelope)
        except Exception as e:  # the test sees what the parser could not read
            description = {"error": repr(e)}
        with open(base + ".json.tmp", "w", encoding="utf-8") as f:
            json.dump(description, f, ensure_ascii=False)
        os.rename(base + ".json.tmp", base + ".json")
        return "250 OK"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--user", default="")
    parser.add_argument("--password", default="")
    args = parser.parse_args()
    logging.disable(logging.CRITICAL)

    context = None
    if args.cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (auth_data.login.decode() == args.user and auth_data.password.decode() == args.password)
        return AuthResult(success=ok, handled=False)

    handler = Handler(args.out)
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    factory = lambda: SMTP(handler, hostname="teszt.local", authenticator=authenticate,
                           auth_required=bool(args.user), auth_require_tls=False, loop=loop)
    server = loop.run_until_complete(loop.create_server(factory, "127.0.0.1", 0, ssl=context))
    print(server.sockets[0].getsockname()[1], flush=True)
    loop.run_forever()


if __name__ == "__main__":
    main()
