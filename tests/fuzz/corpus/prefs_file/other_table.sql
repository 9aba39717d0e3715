-- A database of something else: moved aside.
PRAGMA page_size = 512;
CREATE TABLE scores (player TEXT, points INTEGER);
INSERT INTO scores VALUES ('a', 1);
