-- Values of another type than their row says, a NULL and a huge float.
PRAGMA page_size = 512;
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN ('int','float','string')), value);
INSERT INTO prefs VALUES ('money', 'string', NULL), ('level', 'int', '12abc'),
  ('speed', 'float', 1e300), ('name', 'string', x'00ff41');
