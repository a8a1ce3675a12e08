-- Vezérlőpult database, baseline (schema version 1).
--
-- Every table of the control panel lives in one shared MariaDB/MySQL database.
-- This file is applied to a new, empty database and also to a plant's existing
-- database: every statement is CREATE TABLE IF NOT EXISTS or INSERT IGNORE, so
-- existing tables keep their rows and applying the file twice changes nothing.
-- Later changes go into db/migrations/NNNN_short_name.sql (see the README there),
-- never into an existing table definition here.
--
-- House rules for the columns:
--   * InnoDB, utf8mb4 with utf8mb4_hungarian_ci: Hungarian sort order, case- and
--     accent-insensitive, PAD SPACE (a single blank equals the empty text, which the
--     gut and maintenance filters rely on). Exact comparisons (passwords, the
--     "Bérvágás" mark, station codes) are made in the program, not in SQL.
--   * Dates are "YYYY-MM-DD" texts in VARCHAR(10), so LIKE 'YYYY-MM%' prefix
--     searches and BETWEEN ranges run on an index and sort chronologically.
--   * Counts are integers and weights decimals, so sums are numbers. The program
--     binds every value as text and the session runs in strict mode, so a
--     non-number (or an empty text) in a count column is refused by the database.
--   * Text columns are NOT NULL DEFAULT '': every insert of the program writes all
--     of its columns, and an empty value is always the empty text, never NULL.
--   * Every table has a primary key (navigators delete exactly one row, Galera
--     needs it). Where a table has no key of its own an auto-increment ID is added
--     as the LAST column, so grids that show "SELECT *" show the real columns first.
--
-- Statements end with a semicolon at the end of a line, and comments never hold one,
-- so the migrator may split the file on them.

SET NAMES utf8mb4;

-- ---------------------------------------------------------------------------
-- Application shell
-- ---------------------------------------------------------------------------

-- The program's users. Maintained outside the program, only read by the login.
-- `user` is the key: the login list picks a row by it, so a name must be unique
-- (the collation makes "Kovács" and "kovacs" the same name, which is what a user
-- picking from a list would expect). `password` holds an argon2id hash, or a
-- clear-text value that the first login replaces by its hash. `level` is "0" to
-- "5". Any other text (" 1", "6") logs nobody in, so the column is text.
CREATE TABLE IF NOT EXISTS `login` (
  `user`     VARCHAR(100) NOT NULL,
  `password` VARCHAR(255) NOT NULL DEFAULT '',
  `level`    VARCHAR(8)   NOT NULL DEFAULT '',
  PRIMARY KEY (`user`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- ---------------------------------------------------------------------------
-- Production records: deliveries, slaughter batches, supplier registers, work lists
-- ---------------------------------------------------------------------------

-- One row per delivery of live pigs (one shipment, one supplier, one vehicle),
-- written by the delivery-tag form with all 26 columns. Only `levagott` (set to
-- "Y" when the handed-over total reaches `db`) and `kg` (weights form) change
-- later. `sorsz_intra` is the delivery's identifier (document serial, or
-- "INTRA.EU." + certificate number for a foreign delivery) and ties the slaughter
-- batches in `vagas` to it. It is not unique. `intrakabo` repeats it for the
-- authority report. `kg` may be NULL while the weight is not known yet.
CREATE TABLE IF NOT EXISTS `beszallitasok` (
  `ID`          INT UNSIGNED  NOT NULL AUTO_INCREMENT,
  `datum`       VARCHAR(10)   NOT NULL DEFAULT '',   -- day of arrival
  `ora`         SMALLINT      NOT NULL,              -- hour of arrival, 7 or 14
  `tenyeszet`   VARCHAR(255)  NOT NULL DEFAULT '',   -- supplier's name
  `cim`         VARCHAR(255)  NOT NULL DEFAULT '',   -- supplier's locality
  `rendszam`    VARCHAR(64)   NOT NULL DEFAULT '',   -- truck plate
  `pot`         VARCHAR(64)   NOT NULL DEFAULT '',   -- trailer plate
  `db`          INT           NOT NULL,              -- animals delivered
  `bervagas`    VARCHAR(32)   NOT NULL DEFAULT '',   -- "Bérvágás" or empty
  `kod`         VARCHAR(64)   NOT NULL DEFAULT '',   -- supplier code
  `sorsz_intra` VARCHAR(128)  NOT NULL DEFAULT '',   -- the delivery's identifier
  `szallas`     VARCHAR(255)  NOT NULL DEFAULT '',   -- pens, " 1 3"
  `integrator`  VARCHAR(255)  NOT NULL DEFAULT '',   -- integrator, "-" for none
  `levagott`    CHAR(1)       NOT NULL DEFAULT 'N',  -- "N" pending, "Y" fully slaughtered
  `orszag`      CHAR(1)       NOT NULL DEFAULT '',   -- "B" domestic, "K" foreign
  `ht`          CHAR(1)       NOT NULL DEFAULT '',   -- household delivery "I"/"N"
  `kg`          DECIMAL(10,2) NULL DEFAULT NULL,     -- live weight of the shipment
  `megye`       VARCHAR(64)   NOT NULL DEFAULT '',   -- county, or "SK", "CZ", ...
  `fert`        CHAR(1)       NOT NULL DEFAULT '',   -- from an infected area "I"/"N"
  `tkod`        VARCHAR(64)   NOT NULL DEFAULT '',   -- receiving holding (the plant)
  `bizt`        VARCHAR(32)   NOT NULL DEFAULT '',   -- "BEJELENTES", "MODOSITAS", "TORLES"
  `okod`        VARCHAR(32)   NOT NULL DEFAULT '',   -- country of origin, "HU"
  `kitkod`      VARCHAR(64)   NOT NULL DEFAULT '',   -- holding of origin
  `kidatum`     VARCHAR(10)   NOT NULL DEFAULT '',   -- day of dispatch
  `impszall`    VARCHAR(128)  NOT NULL DEFAULT '',   -- import delivery note number
  `nemjel`      INT           NOT NULL DEFAULT 0,    -- animals not reported
  `intrakabo`   VARCHAR(128)  NOT NULL DEFAULT '',   -- identifier again, for the report
  PRIMARY KEY (`ID`),
  -- year/month/day lists, newest first by day and hour
  KEY `ix_beszallitasok_datum` (`datum`, `ora`),
  -- the pending lists of the slaughter, listing and weekend forms
  KEY `ix_beszallitasok_levagott` (`levagott`, `datum`, `ora`),
  -- batches of a delivery, "fully slaughtered" update, joins with `vagas`
  KEY `ix_beszallitasok_sorsz_intra` (`sorsz_intra`),
  -- the dirty-zone gate lists deliveries of one origin, newest first
  KEY `ix_beszallitasok_orszag` (`orszag`, `datum`),
  -- deliveries from infected areas, newest first
  KEY `ix_beszallitasok_fert` (`fert`, `datum`),
  -- plate prefix search of the statistics (typed, one search per keystroke).
  -- No index on `tenyeszet`: the breeder search is a "contains" pattern, and with
  -- such an index the optimizer walks it row by row to group, six times slower
  -- than reading the table.
  KEY `ix_beszallitasok_rendszam` (`rendszam`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- One row per batch of a delivery handed over to slaughter. Never updated or
-- deleted. `sorsz_intra` equals the delivery's. `sorszam` is the serial range
-- "first - last" of the batch's animals. `bdatum` is the delivery's day of arrival.
-- ID order is recording order (the day list sorts by it).
CREATE TABLE IF NOT EXISTS `vagas` (
  `ID`          INT UNSIGNED  NOT NULL AUTO_INCREMENT,
  `datum`       VARCHAR(10)   NOT NULL DEFAULT '',   -- day of slaughter
  `kod`         VARCHAR(64)   NOT NULL DEFAULT '',   -- supplier code
  `sorsz_intra` VARCHAR(128)  NOT NULL DEFAULT '',   -- the delivery's identifier
  `tenyeszet`   VARCHAR(255)  NOT NULL DEFAULT '',   -- supplier's name
  `cim`         VARCHAR(255)  NOT NULL DEFAULT '',   -- supplier's locality
  `db`          INT           NOT NULL,              -- animals in the batch
  `bdatum`      VARCHAR(10)   NOT NULL DEFAULT '',   -- the delivery's day of arrival
  `szallas`     VARCHAR(255)  NOT NULL DEFAULT '',   -- pen(s) the batch came from
  `sorszam`     VARCHAR(64)   NOT NULL DEFAULT '',   -- serial range, "26 - 40"
  `bervagas`    VARCHAR(32)   NOT NULL DEFAULT '',   -- the delivery's contract mark
  PRIMARY KEY (`ID`),
  -- handed-over sum and batch list of one delivery, newest first
  KEY `ix_vagas_sorsz_intra` (`sorsz_intra`, `datum`),
  -- day, month and year lists and sums, the gut forms' day lookup, statistics.
  -- `db` makes the daily and monthly sums index-only
  KEY `ix_vagas_datum` (`datum`, `db`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- Supplier register for contract slaughter. Codes 1 to 100 are farm suppliers,
-- 101 and up household suppliers. Shown with "SELECT *" in `kod` order. Rows are
-- only inserted (singly or from a CSV file) or the whole register is emptied.
-- `kod` is text (an empty code is stored as typed), so it sorts as text.
CREATE TABLE IF NOT EXISTS `bervagas` (
  `kod`        VARCHAR(64)  NOT NULL DEFAULT '',
  `beszallito` VARCHAR(255) NOT NULL DEFAULT '',
  `helyseg`    VARCHAR(255) NOT NULL DEFAULT '',
  `megye`      VARCHAR(64)  NOT NULL DEFAULT '',
  `ID`         INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_bervagas_kod` (`kod`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- Supplier register for slaughter on the plant's own account, same columns as
-- `bervagas`. A `megye` of "SK", "CZ", "DE", "PL" or "HR" marks a foreign supplier.
CREATE TABLE IF NOT EXISTS `sajatvagas` (
  `kod`        VARCHAR(64)  NOT NULL DEFAULT '',
  `beszallito` VARCHAR(255) NOT NULL DEFAULT '',
  `helyseg`    VARCHAR(255) NOT NULL DEFAULT '',
  `megye`      VARCHAR(64)  NOT NULL DEFAULT '',
  `ID`         INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_sajatvagas_kod` (`kod`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- The day's slaughter listing ("kiírás"), shared by every workstation until
-- someone empties it. Read in the order the database returns the rows.
CREATE TABLE IF NOT EXISTS `temp_kiir` (
  `ktenyeszto`  VARCHAR(255) NOT NULL DEFAULT '',  -- supplier's name
  `kcim`        VARCHAR(255) NOT NULL DEFAULT '',  -- locality
  `kdb`         INT          NOT NULL,             -- animals listed
  `bervagas`    VARCHAR(32)  NOT NULL DEFAULT '',  -- contract mark
  `sorsz_intra` VARCHAR(128) NOT NULL DEFAULT '',  -- the delivery's identifier
  `kod`         VARCHAR(64)  NOT NULL DEFAULT '',  -- supplier code
  `sorszam`     VARCHAR(64)  NOT NULL DEFAULT '',  -- serial range, "1 - 20"
  `ID`          INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- The weekend carry-over list: animals still in the pens at the end of the week.
-- Shown with "SELECT *". Shared until someone empties it.
CREATE TABLE IF NOT EXISTS `temp_hetvege` (
  `hkod`       VARCHAR(64)  NOT NULL DEFAULT '',   -- supplier code
  `htenyeszto` VARCHAR(255) NOT NULL DEFAULT '',   -- supplier's name
  `hcim`       VARCHAR(255) NOT NULL DEFAULT '',   -- locality
  `hdb`        INT          NOT NULL,              -- animals still waiting
  `hbervagas`  VARCHAR(32)  NOT NULL DEFAULT '',   -- contract mark
  `ID`         INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- ---------------------------------------------------------------------------
-- By-product documents
-- ---------------------------------------------------------------------------

-- One row per by-product shipment to rendering: category "2", "3" or "3/A" and
-- the quantity (normally kg, summed and divided by 1000 for tonnes).
CREATE TABLE IF NOT EXISTS `omnir` (
  `datum`     VARCHAR(10)   NOT NULL DEFAULT '',
  `kategoria` VARCHAR(16)   NOT NULL DEFAULT '',
  `suly`      DECIMAL(12,2) NOT NULL,
  `ID`        INT UNSIGNED  NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_omnir_datum` (`datum`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- ---------------------------------------------------------------------------
-- Gates and hygiene zones
-- ---------------------------------------------------------------------------

-- Persons who may use the staff entrance (the entry form's name list).
CREATE TABLE IF NOT EXISTS `tszemelyeknev` (
  `nev` VARCHAR(255) NOT NULL DEFAULT '',
  `ID`  INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_tszemelyeknev_nev` (`nev`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- Staff entrance log, one row per visit, times are "HH:MM" texts.
CREATE TABLE IF NOT EXISTS `tszemelyek` (
  `datum`   VARCHAR(10)  NOT NULL DEFAULT '',
  `nev`     VARCHAR(255) NOT NULL DEFAULT '',
  `erkezes` VARCHAR(16)  NOT NULL DEFAULT '',
  `tavozas` VARCHAR(16)  NOT NULL DEFAULT '',
  `ID`      INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_tszemelyek_datum` (`datum`, `erkezes`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- Dirty-zone entries of vehicles bringing domestic deliveries. The hour of a
-- time may pass 23 (the stay is added without wrapping at midnight).
CREATE TABLE IF NOT EXISTS `szennyesbelfold` (
  `datum`    VARCHAR(10)  NOT NULL DEFAULT '',
  `helyseg`  VARCHAR(255) NOT NULL DEFAULT '',
  `rendszam` VARCHAR(64)  NOT NULL DEFAULT '',
  `erkezes`  VARCHAR(16)  NOT NULL DEFAULT '',
  `tavozas`  VARCHAR(16)  NOT NULL DEFAULT '',
  `ID`       INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_szennyesbelfold_datum` (`datum`, `erkezes`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- Dirty-zone entries of vehicles bringing foreign deliveries, same columns.
CREATE TABLE IF NOT EXISTS `szennyeskulfold` (
  `datum`    VARCHAR(10)  NOT NULL DEFAULT '',
  `helyseg`  VARCHAR(255) NOT NULL DEFAULT '',
  `rendszam` VARCHAR(64)  NOT NULL DEFAULT '',
  `erkezes`  VARCHAR(16)  NOT NULL DEFAULT '',
  `tavozas`  VARCHAR(16)  NOT NULL DEFAULT '',
  `ID`       INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_szennyeskulfold_datum` (`datum`, `erkezes`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- Clean-zone goods-dispatch gate log, one row per passage of a meat truck.
CREATE TABLE IF NOT EXISTS `tisztaovezeti` (
  `datum`    VARCHAR(10)  NOT NULL DEFAULT '',
  `ceg`      VARCHAR(255) NOT NULL DEFAULT '',
  `rendszam` VARCHAR(64)  NOT NULL DEFAULT '',
  `erkezes`  VARCHAR(16)  NOT NULL DEFAULT '',
  `tavozas`  VARCHAR(16)  NOT NULL DEFAULT '',
  `ID`       INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_tisztaovezeti_datum` (`datum`, `erkezes`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- Companies whose vehicles use the clean-zone gate.
CREATE TABLE IF NOT EXISTS `tceg` (
  `ceg` VARCHAR(255) NOT NULL DEFAULT '',
  `ID`  INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_tceg_ceg` (`ceg`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- Known plates of the clean-zone gate (not tied to a company).
CREATE TABLE IF NOT EXISTS `trendszam` (
  `rendszam` VARCHAR(64)  NOT NULL DEFAULT '',
  `ID`       INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_trendszam_rendszam` (`rendszam`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- ---------------------------------------------------------------------------
-- Gut processing
-- ---------------------------------------------------------------------------

-- One row per gut batch (container). Open: `lezarva` and `kidatum` empty. Closed:
-- `lezarva` set. Shipped: `kidatum` and `cimzett` set too. Empty means the empty
-- text (a single blank compares equal to it). `db` is the quantity as typed, and
-- it is written empty for an open batch, so it is a text column. The gut lists
-- add it up as a number. `sorszam` is "number/yy", for example 125/21.
CREATE TABLE IF NOT EXISTS `belsorsz` (
  `id`           INT UNSIGNED NOT NULL AUTO_INCREMENT,
  `sorszam`      VARCHAR(32)  NOT NULL DEFAULT '',   -- batch number
  `kdatum`       VARCHAR(10)  NOT NULL DEFAULT '',   -- issue day
  `tartalom`     VARCHAR(100) NOT NULL DEFAULT '',   -- content, "gyomor"
  `tarolo`       VARCHAR(32)  NOT NULL DEFAULT '',   -- container, "hordó"
  `lezarva`      VARCHAR(10)  NOT NULL DEFAULT '',   -- closing day or empty
  `fogyaszthato` VARCHAR(10)  NOT NULL DEFAULT '',   -- consumable until, or empty
  `cimzett`      VARCHAR(255) NOT NULL DEFAULT '',   -- buyer shipped to, or empty
  `kidatum`      VARCHAR(10)  NOT NULL DEFAULT '',   -- shipping day or empty
  `keszito`      VARCHAR(500) NOT NULL DEFAULT '',   -- workers, joined by ", "
  `db`           VARCHAR(32)  NOT NULL DEFAULT '',   -- bundles or pieces, or empty
  `gyarto`       VARCHAR(255) NOT NULL DEFAULT '',   -- producer
  `gyartazon`    VARCHAR(64)  NOT NULL DEFAULT '',   -- producer identifier, "V-LT1"
  PRIMARY KEY (`id`),
  -- details, closing and shipping of a batch by its number
  KEY `ix_belsorsz_sorszam` (`sorszam`),
  -- open batches (both empty), newest first
  KEY `ix_belsorsz_lezarva` (`lezarva`, `kidatum`),
  -- closed batches waiting for shipping, and the shipping-date intervals
  KEY `ix_belsorsz_kidatum` (`kidatum`, `cimzett`),
  -- lists by buyer
  KEY `ix_belsorsz_cimzett` (`cimzett`),
  -- closed batches of one content
  KEY `ix_belsorsz_tartalom` (`tartalom`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- The batch-number counter: the one row with ID 1 holds in `sor` the next number
-- the issuing form offers.
CREATE TABLE IF NOT EXISTS `belsor` (
  `ID`  INT NOT NULL,
  `sor` INT NOT NULL,
  PRIMARY KEY (`ID`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- Daily items: one row per slaughter day recorded against a batch. `tdatum`
-- matches `vagas`.`datum`, which traces a batch back to the slaughtered animals.
CREATE TABLE IF NOT EXISTS `beltetel` (
  `sorszam` VARCHAR(32)  NOT NULL DEFAULT '',
  `tdatum`  VARCHAR(10)  NOT NULL DEFAULT '',
  `ID`      INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_beltetel_sorszam` (`sorszam`, `tdatum`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- Workers of gut processing (the "Felelősök" lookup).
CREATE TABLE IF NOT EXISTS `bdolgozo` (
  `ID`  INT UNSIGNED NOT NULL AUTO_INCREMENT,
  `nev` VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`ID`),
  KEY `ix_bdolgozo_nev` (`nev`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- Buyers of gut batches, maintained outside the program, only read.
CREATE TABLE IF NOT EXISTS `bvevo` (
  `vneve` VARCHAR(255) NOT NULL DEFAULT '',
  `ID`    INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_bvevo_vneve` (`vneve`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- ---------------------------------------------------------------------------
-- Maintenance log
-- ---------------------------------------------------------------------------

-- One row per fault report of a station of the floor plan. Open while `ldatum` is
-- empty. `eltelt` (days from report to completion) is written empty with the
-- report, so it is a text column. `muvelet` is the action log, one line per action.
CREATE TABLE IF NOT EXISTS `karbantartas` (
  `ID`      INT UNSIGNED  NOT NULL AUTO_INCREMENT,
  `kod`     VARCHAR(32)   NOT NULL DEFAULT '',   -- station code, "3B"
  `megnev`  VARCHAR(255)  NOT NULL DEFAULT '',   -- station name (and place)
  `hiba`    VARCHAR(1000) NOT NULL DEFAULT '',   -- fault description
  `bdatum`  VARCHAR(10)   NOT NULL DEFAULT '',   -- report day
  `ldatum`  VARCHAR(10)   NOT NULL DEFAULT '',   -- completion day or empty
  `lezarva` VARCHAR(100)  NOT NULL DEFAULT '',   -- who completed it
  `eltelt`  VARCHAR(16)   NOT NULL DEFAULT '',   -- days elapsed, or empty
  `muvelet` TEXT          NOT NULL,              -- action log
  PRIMARY KEY (`ID`),
  -- open faults (empty `ldatum`) newest first, and completed ones in an interval
  KEY `ix_karbantartas_ldatum` (`ldatum`),
  -- the history of one station
  KEY `ix_karbantartas_kod` (`kod`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- ---------------------------------------------------------------------------
-- Plant checks
-- ---------------------------------------------------------------------------

-- Stunner check log. The readings are kept as typed (the proposed current uses
-- the workstation's number format), so they are text. Shown with "SELECT *".
CREATE TABLE IF NOT EXISTS `kabito` (
  `datum`      VARCHAR(10)  NOT NULL DEFAULT '',   -- day of the check
  `frekvencia` VARCHAR(32)  NOT NULL DEFAULT '',   -- Hz, "50"
  `feszultseg` VARCHAR(32)  NOT NULL DEFAULT '',   -- volts
  `aramer`     VARCHAR(32)  NOT NULL DEFAULT '',   -- amperes
  `fenyhang`   VARCHAR(16)  NOT NULL DEFAULT '',   -- "igen" / "nem"
  `kabmertek`  VARCHAR(32)  NOT NULL DEFAULT '',   -- "megfelelő" / "nem megfelelő"
  `ID`         INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_kabito_datum` (`datum`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- Purchased lots of packaging material. Shown with "SELECT *", highest `kod`
-- first. Printed per material and purchase-day range with summed pieces and kg.
CREATE TABLE IF NOT EXISTS `csomagolo` (
  `datum`      VARCHAR(10)   NOT NULL DEFAULT '',  -- purchase day
  `szamlaszam` VARCHAR(100)  NOT NULL DEFAULT '',  -- invoice number
  `megnev`     VARCHAR(255)  NOT NULL DEFAULT '',  -- material
  `mennyiseg`  INT           NOT NULL,             -- pieces
  `kg`         DECIMAL(12,2) NOT NULL,             -- kilograms
  `kod`        VARCHAR(100)  NOT NULL DEFAULT '',  -- lot code
  `ID`         INT UNSIGNED  NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_csomagolo_kod` (`kod`),
  KEY `ix_csomagolo_megnev` (`megnev`, `datum`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- ---------------------------------------------------------------------------
-- Messaging
-- ---------------------------------------------------------------------------

-- Registered chat names. A name may be registered twice (nothing checks it), so
-- the key is an added ID. `active` is "Y" while connected, "N" otherwise.
CREATE TABLE IF NOT EXISTS `chatuser` (
  `user`   VARCHAR(100) NOT NULL DEFAULT '',
  `active` CHAR(1)      NOT NULL DEFAULT 'N',
  `ID`     INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_chatuser_user` (`user`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- Messages, never changed. The newest has the highest `id` (the new-message
-- poll reads the last one by it every few seconds).
CREATE TABLE IF NOT EXISTS `chatdb` (
  `id`       INT UNSIGNED  NOT NULL AUTO_INCREMENT,
  `time`     VARCHAR(64)   NOT NULL DEFAULT '',   -- short date + long time, as shown
  `sender`   VARCHAR(100)  NOT NULL DEFAULT '',
  `delim`    VARCHAR(8)    NOT NULL DEFAULT '',   -- always "=>"
  `receiver` VARCHAR(100)  NOT NULL DEFAULT '',
  `message`  VARCHAR(2000) NOT NULL DEFAULT '',   -- "@  " + the typed text
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- ---------------------------------------------------------------------------
-- Orders
-- ---------------------------------------------------------------------------

-- The meat shops that order from the plant. Shown with "SELECT *" by name.
CREATE TABLE IF NOT EXISTS `bolt` (
  `boltnev` VARCHAR(255) NOT NULL DEFAULT '',
  `ID`      INT UNSIGNED NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`ID`),
  KEY `ix_bolt_boltnev` (`boltnev`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

-- ---------------------------------------------------------------------------
-- Seed rows
-- ---------------------------------------------------------------------------

-- The batch-number counter starts at 1. INSERT IGNORE leaves a counter that is
-- already there (a plant's running number) untouched.
INSERT IGNORE INTO `belsor` (`ID`, `sor`) VALUES (1, 1);
