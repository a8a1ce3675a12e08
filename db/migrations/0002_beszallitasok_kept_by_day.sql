-- Deliveries are kept in the order of their day: the primary key becomes (datum, ID), so the lists of
-- every delivery newest day first ("ORDER BY datum DESC" over ten years) are read in the table's own
-- order, streamed without sorting the whole table. ID stays unique and assigned on insert.
ALTER TABLE `beszallitasok`
  DROP PRIMARY KEY,
  ADD PRIMARY KEY (`datum`, `ID`),
  ADD UNIQUE KEY `ux_beszallitasok_id` (`ID`);
