#!/usr/bin/env python3
"""Writes seed inputs for store_fuzz into a folder: store files as the game leaves them, with and
without a -wal file beside them, and a few that the store must move aside or refuse."""
import os
import shutil
import sqlite3
import sys
import tempfile

SEPARATOR = b"-----wal-----\n"
SCHEMA = ("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, ival INTEGER, sval TEXT,"
          " CHECK ((ival IS NULL) <> (sval IS NULL))) WITHOUT ROWID")


def build(folder, name, statements, keep_wal=False):
    path = os.path.join(folder, "scratch.sqlite3")
    for suffix in ("", "-wal", "-shm"):
        if os.path.exists(path + suffix):
            os.remove(path + suffix)
    db = sqlite3.connect(path, isolation_level=None)
    db.execute("PRAGMA journal_mode = WAL")
    if keep_wal:
        # Checkpoints would fold the WAL into the file: without them the last commits stay in it.
        db.execute("PRAGMA wal_autocheckpoint = 0")
    for statement in statements:
        db.execute(statement)
    if keep_wal:
        with open(path, "rb") as f:
            main = f.read()
        with open(path + "-wal", "rb") as f:
            wal = f.read()
        db.close()
        return name, main + SEPARATOR + wal
    db.close()
    with open(path, "rb") as f:
        return name, f.read()


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    scratch = tempfile.mkdtemp()
    game = [SCHEMA, "PRAGMA user_version = 1",
            "INSERT INTO prefs VALUES ('AppOpensCount', 3, NULL)",
            "INSERT INTO prefs VALUES ('Level_', 2, NULL)",
            "INSERT INTO prefs VALUES ('Carry_Wood', 4, NULL)",
            "INSERT INTO prefs VALUES ('firstOpen_date', NULL, '12/22/2026 10:00:00')",
            "INSERT INTO prefs VALUES ('Tools', NULL, '[\"Chop\",\"Mine\"]')"]
    seeds = [
        build(scratch, "game", game),
        build(scratch, "game-with-wal", game[:2] + ["BEGIN"] + game[2:] + ["COMMIT",
              "UPDATE prefs SET ival = 5 WHERE key = 'Carry_Wood'"], keep_wal=True),
        build(scratch, "newer", game + ["PRAGMA user_version = 2"]),
        build(scratch, "view", ["CREATE VIEW prefs AS SELECT 'coins' AS key, 5 AS ival, NULL AS sval"]),
        build(scratch, "other-layout", ["CREATE TABLE prefs(key TEXT, value BLOB)",
                                        "INSERT INTO prefs VALUES ('coins', x'00ff')"]),
        ("empty", b""),
        ("not-a-database", b"this is not a database, just bytes \x01\x02\x03"),
    ]
    for name, data in seeds:
        with open(os.path.join(out, "seed-" + name), "wb") as f:
            f.write(data)
    shutil.rmtree(scratch)


if __name__ == "__main__":
    main()
