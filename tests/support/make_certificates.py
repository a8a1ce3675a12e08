#!/usr/bin/python3
"""Makes the certificates of the mail tests in a folder, with the openssl command.

    make_certificates.py DIR

DIR/ca.pem          a certificate authority the tests trust (the CA file setting)
DIR/server.*        a server certificate it signed for 127.0.0.1 and localhost
DIR/wronghost.*     one it signed for another host name only
DIR/untrusted.*     one for 127.0.0.1 signed by an authority nobody trusts
"""
import os
import subprocess
import sys


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def authority(folder, name, title):
    openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", os.path.join(folder, name + ".key"), "-out", os.path.join(folder, name + ".pem"),
            "-days", "3", "-subj", "/CN=" + title,
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")


def server(folder, name, ca, alt_names):
    key = os.path.join(folder, name + ".key")
    request = os.path.join(folder, name + ".csr")
    extensions = os.path.join(folder, name + ".ext")
    with open(extensions, "w") as f:
        f.write("subjectAltName=%s\nextendedKeyUsage=serverAuth\n" % alt_names)
    openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", key, "-out", request, "-subj", "/CN=" + name)
    openssl("x509", "-req", "-in", request, "-CA", os.path.join(folder, ca + ".pem"),
            "-CAkey", os.path.join(folder, ca + ".key"), "-CAcreateserial", "-days", "3",
            "-extfile", extensions, "-out", os.path.join(folder, name + ".pem"))


def main():
    folder = sys.argv[1]
    authority(folder, "ca", "Vezerlopult teszt CA")
    authority(folder, "other-ca", "Idegen CA")
    server(folder, "server", "ca", "IP:127.0.0.1,DNS:localhost")
    server(folder, "wronghost", "ca", "DNS:mail.example.invalid")
    server(folder, "untrusted", "other-ca", "IP:127.0.0.1,DNS:localhost")


if __name__ == "__main__":
    main()
