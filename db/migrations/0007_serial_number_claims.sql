-- Running slaughter serial numbers are the animals' identity for the day, so each range is handed out once,
-- whichever workstation asks and however often its form was opened: the next range starts after the last
-- one the rows already hold (the day's `vagas` rows, the lines of `temp_kiir`). Two workstations must not
-- read that last number at the same moment, so each takes its numbering's row here first, in the same
-- transaction as its insert: on one server the second waits for the first to commit; on a Galera cluster
-- the later of two commits loses its conflict and is decided again. `foglalas` only counts the claims.
CREATE TABLE IF NOT EXISTS `sorszam_foglalas` (
  `nev`      VARCHAR(20) NOT NULL,
  `foglalas` BIGINT      NOT NULL DEFAULT 0,
  PRIMARY KEY (`nev`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;
