-- A save as the game writes it: one value of each type.
PRAGMA page_size = 512;
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN ('int','float','string')), value);
INSERT INTO prefs VALUES ('money', 'string', '27.56K'), ('level', 'int', 42),
  ('musicVolume', 'float', 0.75), ('lastSeen', 'int', 63868204800);
