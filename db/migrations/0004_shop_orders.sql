-- Shop orders as the order sheet (TForm39) stores them: one row per order with its day and the shop's name
-- (the shop table holds only names, so the order keeps the name as it was chosen), and one row per line of
-- the sheet that holds something. Applying the step again changes nothing.
CREATE TABLE IF NOT EXISTS `rendeles` (
  `ID`      INT UNSIGNED NOT NULL AUTO_INCREMENT,
  `datum`   VARCHAR(10)  NOT NULL DEFAULT '',   -- order day
  `boltnev` VARCHAR(255) NOT NULL DEFAULT '',   -- the shop
  PRIMARY KEY (`ID`),
  KEY `ix_rendeles_datum` (`datum`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;

CREATE TABLE IF NOT EXISTS `rendelestetel` (
  `ID`          INT UNSIGNED  NOT NULL AUTO_INCREMENT,
  `rendeles_id` INT UNSIGNED  NOT NULL,              -- rendeles.ID
  `sor`         VARCHAR(32)   NOT NULL DEFAULT '',   -- the sheet's row: "fél", "máj", "jardos bél"
  `mennyiseg`   INT           NOT NULL,              -- count or quantity
  `egyseg`      VARCHAR(8)    NOT NULL DEFAULT '',   -- "db", "kg", "r.", "l."; empty on the half-carcass page
  `suly`        DECIMAL(10,2) NOT NULL,              -- weight in kg
  `extrak`      VARCHAR(100)  NOT NULL DEFAULT '',   -- "+fej+kabát"
  `megjegyzes`  VARCHAR(255)  NOT NULL DEFAULT '',   -- remark
  PRIMARY KEY (`ID`),
  KEY `ix_rendelestetel_rendeles` (`rendeles_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci;
