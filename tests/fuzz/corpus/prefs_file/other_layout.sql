-- A prefs table of another layout: moved aside.
PRAGMA page_size = 512;
CREATE TABLE prefs (key TEXT, value);
INSERT INTO prefs VALUES ('money', '20');
