"""The database the soak run works on: one server of scripts/mariadb-instance, or a cluster of
scripts/mariadb-cluster; restarted (a node of the cluster) and its sessions killed on the schedule."""
import os
import random
import secrets
import socket
import subprocess
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INSTANCE = os.path.join(TOP, "scripts", "mariadb-instance")
CLUSTER = os.path.join(TOP, "scripts", "mariadb-cluster")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def load_database(sql, years, end_date):
    """The schema brought to its current version, a year of demo data, and the workstations' own account."""
    password = secrets.token_hex(12)
    sql(["-e", "CREATE DATABASE vezerlopult CHARACTER SET utf8mb4 COLLATE utf8mb4_hungarian_ci; "
               "CREATE USER 'soak'@'127.0.0.1' IDENTIFIED BY '%s'; "
               "GRANT SELECT, INSERT, UPDATE, DELETE ON vezerlopult.* TO 'soak'@'127.0.0.1'" % password])
    schema = subprocess.run([os.path.join(TOP, "scripts", "load-schema")], check=True, capture_output=True).stdout
    sql(["vezerlopult"], stdin=schema)
    if years > 0:
        demo = subprocess.run(["/usr/bin/python3", os.path.join(TOP, "db", "demo_data.py"), "--years", str(years),
                               "--end-date", end_date], check=True, capture_output=True).stdout
        sql(["vezerlopult"], stdin=demo)
    return ("soak", password)


class Single:
    def __init__(self, folder):
        self.dir = os.path.join(folder, "db")
        self.port = free_port()
        self.account = None

    def describe(self):
        return "one MariaDB server"

    def sql(self, args, stdin=None, check=True):
        return subprocess.run([INSTANCE, "sql", self.dir] + args, input=stdin, check=check,
                              capture_output=True).stdout

    def start(self):
        subprocess.run([INSTANCE, "start", self.dir, str(self.port)], check=True)

    def stop(self):
        subprocess.run([INSTANCE, "stop", self.dir], check=False)

    def load(self, years, end_date):
        self.account = load_database(self.sql, years, end_date)

    def ports(self):
        return [self.port]

    def workstation_account(self):
        return self.account

    def restart_one(self):
        began = time.monotonic()
        self.stop()
        self.start()
        return "server restarted", time.monotonic() - began

    def kill_sessions(self, most):
        return kill_sessions(self.sql, most)

    def settle(self):
        pass

    def rows(self, statement):
        return rows_of(self.sql, statement)


def kill_sessions(sql, most):
    ids = sql(["-N", "-B", "-e", "SELECT ID FROM information_schema.PROCESSLIST WHERE USER = 'soak'"]).split()
    chosen = random.sample(ids, min(most, len(ids)))
    for session in chosen:
        # A session may have ended on its own meanwhile.
        sql(["-e", "KILL %s" % session.decode()], check=False)
    return len(chosen)


def rows_of(sql, statement, database="vezerlopult"):
    out = sql(["-N", "-B", database, "-e", statement]).decode("utf-8")
    # The client writes a line feed inside a value as a backslash and "n", but a carriage return as it is.
    return [line.split("\t") for line in out.split("\n") if line]


class Cluster:
    """scripts/mariadb-cluster: three nodes; the workstations take them in turn, and a node is stopped and
    started where one server would be restarted."""

    def __init__(self, folder):
        self.dir = os.path.join(folder, "cluster")
        self.account = None
        self.down = None  # the node stopped now and then

    def describe(self):
        return "a three-node Galera cluster"

    def run(self, args, stdin=None, check=True):
        return subprocess.run([CLUSTER] + args, input=stdin, check=check, capture_output=True).stdout

    def sql_on(self, node):
        return lambda args, stdin=None, check=True: self.run(["sql", self.dir, str(node)] + args, stdin, check)

    def sql(self, args, stdin=None, check=True):
        return self.sql_on(1)(args, stdin, check)

    def start(self):
        subprocess.run([CLUSTER, "start", self.dir], check=True)

    def stop(self):
        subprocess.run([CLUSTER, "stop", self.dir], check=False)

    def load(self, years, end_date):
        self.account = load_database(self.sql, years, end_date)

    def ports(self):
        return [int(self.run(["port", self.dir, str(n)])) for n in (1, 2, 3)]

    def workstation_account(self):
        return self.account

    def restart_one(self):
        """A node other than the first stopped, then started again after a while: it catches up by IST."""
        node = random.choice((2, 3))
        began = time.monotonic()
        self.run(["stop-node", self.dir, str(node)])
        time.sleep(10)
        self.run(["start-node", self.dir, str(node)])
        return "node %d stopped and started again" % node, time.monotonic() - began

    def kill_sessions(self, most):
        return kill_sessions(self.sql_on(random.choice((1, 2, 3))), most)

    def settle(self):
        """Every node has applied what the others committed."""
        for node in (1, 2, 3):
            self.sql_on(node)(["-e", "SET SESSION wsrep_sync_wait = 1; SELECT 1"])

    def rows(self, statement):
        return rows_of(self.sql_on(random.choice((1, 2, 3))), statement)
