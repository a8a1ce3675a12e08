-- The gate logs are kept in the order of their day and arrival, as the deliveries are since 0002: the
-- primary key becomes (datum, erkezes, ID), so the logs' lists ("ORDER BY datum DESC, erkezes DESC" over
-- ten years) are read backwards along the table and streamed without sorting the whole log, and the period
-- searches ("WHERE datum LIKE '2024-03%'") are a range of it. The (datum, erkezes) keys are then part of the
-- primary key and go. ID stays unique and assigned on insert: the navigators delete by it.
ALTER TABLE `tszemelyek`
  DROP PRIMARY KEY,
  ADD PRIMARY KEY (`datum`, `erkezes`, `ID`),
  ADD UNIQUE KEY `ux_tszemelyek_id` (`ID`),
  DROP KEY `ix_tszemelyek_datum`;
ALTER TABLE `szennyesbelfold`
  DROP PRIMARY KEY,
  ADD PRIMARY KEY (`datum`, `erkezes`, `ID`),
  ADD UNIQUE KEY `ux_szennyesbelfold_id` (`ID`),
  DROP KEY `ix_szennyesbelfold_datum`;
ALTER TABLE `szennyeskulfold`
  DROP PRIMARY KEY,
  ADD PRIMARY KEY (`datum`, `erkezes`, `ID`),
  ADD UNIQUE KEY `ux_szennyeskulfold_id` (`ID`),
  DROP KEY `ix_szennyeskulfold_datum`;
ALTER TABLE `tisztaovezeti`
  DROP PRIMARY KEY,
  ADD PRIMARY KEY (`datum`, `erkezes`, `ID`),
  ADD UNIQUE KEY `ux_tisztaovezeti_id` (`ID`),
  DROP KEY `ix_tisztaovezeti_datum`;
