-- Slaughter batches are kept in the order of their day, as the deliveries are since 0002: the primary key
-- becomes (datum, ID), so the day, month and year lists ("WHERE datum LIKE '2024%' ORDER BY datum") are a
-- range read of the table in its own order, whatever the optimiser estimates (with the old key MariaDB
-- chose a scan of every batch and a sort for a year). ID stays unique and assigned on insert.
ALTER TABLE `vagas`
  DROP PRIMARY KEY,
  ADD PRIMARY KEY (`datum`, `ID`),
  ADD UNIQUE KEY `ux_vagas_id` (`ID`);
