-- A save made at first start, before anything was written.
PRAGMA page_size = 512;
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN ('int','float','string')), value);
