-- The first login replaces a clear-text password by its argon2id hash through this procedure, and no longer
-- by an UPDATE of its own: the program's shared account (whose password every workstation's config.ini
-- holds) keeps no right to change `login`, only the right to run this procedure, which runs with the rights
-- of the administrator who created it. It stores the hash only when
--   - the row still holds a clear-text password (a row with a hash is never changed),
--   - the clear text given is exactly the stored one (byte for byte: case and trailing blanks count),
--   - the new value is an argon2id hash as the program writes it.
-- So the shared account cannot take over a user whose password is a hash. Called as
-- CALL login_hash_clear_password(user, clear text, hash).
DROP PROCEDURE IF EXISTS `login_hash_clear_password`;
CREATE PROCEDURE `login_hash_clear_password`(IN puser VARCHAR(100), IN pclear VARCHAR(255), IN phash VARCHAR(255))
  MODIFIES SQL DATA
  SQL SECURITY DEFINER
  UPDATE `login`
     SET `password` = phash
   WHERE `user` = puser
     AND CAST(`password` AS BINARY) = CAST(pclear AS BINARY)
     AND CAST(`password` AS BINARY) NOT LIKE '$argon2id$%'
     AND CAST(phash AS BINARY) REGEXP '^[$]argon2id[$]v=19[$]m=[0-9]{1,10},t=[0-9]{1,10},p=[0-9]{1,3}[$][A-Za-z0-9+/]{16,}[$][A-Za-z0-9+/]{16,}$';
