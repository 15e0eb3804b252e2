-- Prepares a PostgreSQL database (15 or later) for Tormalune's online services; docs/online.md says how to run it.
-- A superuser runs it. Running it again renews the functions and keeps the data.
--
-- Every copy of the game knows the password of the role tormalune_game, so that role is trusted with nothing: it can
-- touch no table, and may only call the functions granted at the end.

BEGIN;
SET LOCAL client_min_messages = warning;

DO $$
DECLARE
  granted regrole;
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tormalune_game') THEN
    CREATE ROLE tormalune_game LOGIN;
  END IF;
  ALTER ROLE tormalune_game NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS;
  -- Such as pg_signal_backend or pg_read_all_stats.
  FOR granted IN SELECT roleid FROM pg_auth_members WHERE member = 'tormalune_game'::regrole LOOP
    EXECUTE format('REVOKE %s FROM tormalune_game', granted);
  END LOOP;
  EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
  EXECUTE format('GRANT CONNECT ON DATABASE %I TO tormalune_game', current_database());
END $$;
-- The limit of a call. keep_limits() holds every session of the role to it, whatever the session sets.
ALTER ROLE tormalune_game SET statement_timeout = '15s';
REVOKE ALL ON SCHEMA public FROM PUBLIC;

-- All players share this one role, and PostgreSQL lets a role end, and watch, each of its own sessions: their
-- addresses too. Large objects would let it keep data with no table at all.
DO $$
DECLARE
  barred regprocedure;
BEGIN
  FOR barred IN
    SELECT oid FROM pg_proc
    WHERE pronamespace = 'pg_catalog'::regnamespace
      AND (proname IN ('pg_cancel_backend', 'pg_terminate_backend', 'pg_stat_get_activity', 'pg_stat_get_progress_info')
           OR proname LIKE 'pg\_stat\_get\_backend\_%' OR proname ~ '^lo(_|read$|write$)')
  LOOP
    EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', barred);
  END LOOP;
END $$;

CREATE SCHEMA IF NOT EXISTS tormalune;
SET LOCAL search_path = tormalune, pg_temp;

CREATE TABLE IF NOT EXISTS accounts (
  id            bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  secret_hash   bytea UNIQUE,
  email         text UNIQUE CHECK (length(email) <= 254),
  password_hash text CHECK (length(password_hash) <= 128)
);

CREATE TABLE IF NOT EXISTS saved_games (
  account     bigint REFERENCES accounts ON DELETE CASCADE,
  name        text CHECK (length(name) <= 100),
  revision    bigint NOT NULL,
  played_ms   bigint NOT NULL,
  description text NOT NULL CHECK (length(description) <= 200),
  bytes       bytea NOT NULL CHECK (length(bytes) <= 64 * 1024 * 1024),
  PRIMARY KEY (account, name)
);

CREATE TABLE IF NOT EXISTS scores (
  board   text CHECK (length(board) <= 100),
  account bigint REFERENCES accounts ON DELETE CASCADE,
  score   integer NOT NULL,
  PRIMARY KEY (board, account)
);

CREATE TABLE IF NOT EXISTS nodes (
  path  text PRIMARY KEY,
  value jsonb NOT NULL
);

-- The ranking id that each account posts under; no other account may post under it.
CREATE TABLE IF NOT EXISTS ranking_ids (
  account bigint PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
  id      text NOT NULL UNIQUE
);

-- A ranking slot nobody has taken, and so the shape of every post.
CREATE OR REPLACE FUNCTION vacant_slot() RETURNS jsonb
LANGUAGE sql IMMUTABLE AS $$
  SELECT jsonb_build_object('CODE', '', 'FLOOR', 0, 'ID', '', 'Name', '', 'UNIT1_SkinType', '', 'UNIT1_Grade', 0,
                            'UNIT2_SkinType', '', 'UNIT2_Grade', 0, 'UNIT3_SkinType', '', 'UNIT3_Grade', 0);
$$;

INSERT INTO nodes
SELECT ranking || '/Data' || slot, vacant_slot() || jsonb_build_object('CODE', 'Data' || slot)
FROM unnest(ARRAY['Rank', 'Rank-EN', 'Rank-JP', 'Rank-CH']) AS ranking, generate_series(1, 50) AS slot
ON CONFLICT DO NOTHING;

INSERT INTO nodes VALUES
  ('BlackList/ID', '""'),
  ('Info/GameInfo', jsonb_build_object('Game_Version', '70', 'Beta_Version', '70', 'GoogleFree_Version', '70',
                                       'Apple_Version', '70', 'AppleFree_Version', '70'))
ON CONFLICT DO NOTHING;

-- PostgreSQL lets every role change its own password and session defaults, so one player could lock all the others out,
-- or lift the limits of every session to come. What the set-up, or the operator with note_role(), last noted is kept
-- here, and every call of the game puts it back.
CREATE TABLE IF NOT EXISTS kept_role (
  only_row boolean PRIMARY KEY DEFAULT true CHECK (only_row),
  password text,
  settings jsonb NOT NULL
);

CREATE OR REPLACE FUNCTION role_password() RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
  SELECT rolpassword FROM pg_authid WHERE rolname = 'tormalune_game';
$$;

CREATE OR REPLACE FUNCTION role_settings() RETURNS jsonb
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
  SELECT coalesce(jsonb_object_agg(setdatabase::text, setconfig), '{}')
  FROM pg_db_role_setting WHERE setrole = 'tormalune_game'::regrole;
$$;

-- Run it after changing the role's password or settings, or the next call of the game puts the old ones back.
CREATE OR REPLACE FUNCTION note_role() RETURNS void
LANGUAGE sql SET search_path FROM CURRENT AS $$
  INSERT INTO kept_role VALUES (true, role_password(), role_settings())
  ON CONFLICT (only_row) DO UPDATE SET password = excluded.password, settings = excluded.settings;
$$;

CREATE OR REPLACE FUNCTION restore_role() RETURNS void
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
  kept kept_role := (SELECT kept FROM kept_role AS kept);
  place text;
  config text;
BEGIN
  IF kept.settings IS NULL OR (role_password() IS NOT DISTINCT FROM kept.password AND role_settings() = kept.settings) THEN
    RETURN;
  END IF;
  BEGIN
    IF kept.password IS NULL THEN
      -- The password that the operator set after the set-up, noted at the first call.
      UPDATE kept_role SET password = role_password();
    ELSIF role_password() IS DISTINCT FROM kept.password THEN
      EXECUTE format('ALTER ROLE tormalune_game PASSWORD %L', kept.password);
    END IF;
    IF role_settings() <> kept.settings THEN
      FOR place IN
        SELECT coalesce('IN DATABASE ' || quote_ident(datname), '')
        FROM pg_db_role_setting LEFT JOIN pg_database ON pg_database.oid = setdatabase
        WHERE setrole = 'tormalune_game'::regrole
      LOOP
        EXECUTE format('ALTER ROLE tormalune_game %s RESET ALL', place);
      END LOOP;
      FOR place, config IN
        SELECT coalesce('IN DATABASE ' || quote_ident(datname), ''), item
        FROM jsonb_each(kept.settings) AS noted LEFT JOIN pg_database ON pg_database.oid = noted.key::oid,
             jsonb_array_elements_text(noted.value) AS item
      LOOP
        EXECUTE format('ALTER ROLE tormalune_game %s SET %I = %L', place, split_part(config, '=', 1),
                       substr(config, strpos(config, '=') + 1));
      END LOOP;
    END IF;
  EXCEPTION WHEN OTHERS THEN
    -- Such as a session that was made read-only: a call of another session puts it back.
    RAISE LOG 'the role could not be put back: %', SQLERRM;
  END;
END $$;

-- A session may lift its own limits. So every call of the game stops what another session of the role has run, or held
-- a transaction open, for longer than the role's limit; the game itself never keeps a transaction open.
CREATE OR REPLACE FUNCTION keep_limits() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
  setting text;
  span interval;
BEGIN
  PERFORM restore_role();
  -- The noted limit, for a session that was made read-only cannot put the role's back.
  setting := (
    SELECT substr(config, length('statement_timeout=') + 1)
    FROM kept_role, jsonb_each(settings) AS noted, jsonb_array_elements_text(noted.value) AS config
    WHERE config LIKE 'statement_timeout=%'
      AND noted.key::oid IN (0, (SELECT oid FROM pg_database WHERE datname = current_database()))
    ORDER BY noted.key::oid DESC LIMIT 1);
  span := CASE WHEN setting ~ '^[0-9]+$' THEN setting::bigint * interval '1 ms' ELSE setting::interval END;
  IF span > interval '0' THEN
    -- The function behind pg_stat_activity, which costs a few times less than the view.
    -- A function called outside any statement, which the protocol allows every client, is held to the limit too.
    PERFORM CASE WHEN state LIKE 'idle in transaction%' THEN pg_terminate_backend(pid) ELSE pg_cancel_backend(pid) END
    FROM pg_stat_get_activity(NULL)
    WHERE usesysid = 'tormalune_game'::regrole AND pid <> pg_backend_pid()
      AND ((state IN ('active', 'fastpath function call') AND query_start < clock_timestamp() - span)
        OR (state LIKE 'idle in transaction%' AND state_change < clock_timestamp() - span));
  END IF;
END $$;

-- Accounts. A secret is 256 random bits, so a plain hash protects it.

CREATE OR REPLACE FUNCTION identify(secret text) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
  account bigint := (SELECT id FROM accounts WHERE secret_hash = sha256(convert_to(secret, 'UTF8')));
BEGIN
  PERFORM keep_limits();
  IF account IS NULL THEN
    RAISE 'unknown account';
  END IF;
  RETURN account;
END $$;

CREATE OR REPLACE FUNCTION register(secret text) RETURNS bigint
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
  INSERT INTO accounts (secret_hash)
  SELECT hash FROM sha256(convert_to(secret, 'UTF8')) AS hash
  WHERE secret ~ '^[0-9a-f]{64}$' AND NOT EXISTS (SELECT FROM accounts WHERE secret_hash = hash)
  ON CONFLICT DO NOTHING;
  SELECT identify(secret);
$$;

CREATE OR REPLACE FUNCTION register_email(address text, hash text) RETURNS bigint
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
  SELECT keep_limits();
  INSERT INTO accounts (email, password_hash) VALUES (lower(address), hash) RETURNING id;
$$;

-- Saved games: each function reaches only the account whose secret it is given.

CREATE OR REPLACE FUNCTION open_saved_game(secret text, game text) RETURNS TABLE (revision bigint, empty boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
  player bigint := identify(secret);
BEGIN
  RETURN QUERY SELECT kept.revision, length(bytes) = 0 FROM saved_games AS kept WHERE account = player AND name = game;
END $$;

CREATE OR REPLACE FUNCTION read_saved_game(secret text, game text) RETURNS bytea
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
  player bigint := identify(secret);
BEGIN
  RETURN (SELECT bytes FROM saved_games WHERE account = player AND name = game);
END $$;

-- A commit since the opening is a conflict, in which the longer played time wins. False when this one loses.
CREATE OR REPLACE FUNCTION commit_saved_game(secret text, game text, opened_revision bigint, played bigint, note text,
                                             content bytea) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
  INSERT INTO saved_games AS kept VALUES (identify(secret), game, 1, played, note, content)
  ON CONFLICT (account, name) DO UPDATE
  SET revision = kept.revision + 1, played_ms = played, description = note, bytes = content
  WHERE kept.revision = opened_revision OR kept.played_ms <= played;
  RETURN FOUND;
END $$;

-- Leaderboards: only the game's own, so that nobody can crowd them out or name one to lure the others.

CREATE OR REPLACE FUNCTION is_board(board_id text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
  SELECT board_id IN ('DeepestFloor');
$$;

CREATE OR REPLACE FUNCTION report_score(secret text, board_id text, points integer) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
  IF NOT is_board(board_id) THEN
    RAISE 'unknown board';
  END IF;
  INSERT INTO scores AS kept VALUES (board_id, identify(secret), points)
  ON CONFLICT (board, account) DO UPDATE SET score = greatest(kept.score, points);
END $$;

-- Not STABLE: it keeps the limits, as every call of the game does.
CREATE OR REPLACE FUNCTION top_scores() RETURNS TABLE (board text, place bigint, account bigint, score integer)
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
  SELECT keep_limits();
  SELECT board, place, account, score
  FROM (SELECT *, row_number() OVER (PARTITION BY board ORDER BY score DESC, account) AS place
        FROM scores WHERE is_board(board)) AS placed
  WHERE place <= 10 ORDER BY board, place LIMIT 200;
$$;

-- Nodes.

-- A node is read by its whole path. Only a ranking also answers with its children, so codes cannot be listed.
CREATE OR REPLACE FUNCTION read_node(node text) RETURNS jsonb
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
  SELECT keep_limits();
  SELECT CASE
    WHEN node IN ('Rank', 'Rank-EN', 'Rank-JP', 'Rank-CH')
    THEN (SELECT jsonb_object_agg(split_part(path, '/', 2), value) FROM nodes WHERE starts_with(path, node || '/'))
    ELSE (SELECT value FROM nodes WHERE path = node)
  END;
$$;

-- One slot that the game cannot read would hide the whole ranking, so a post must have exactly the fields of a slot:
-- short texts, and whole numbers that fit.
CREATE OR REPLACE FUNCTION has_shape_of(post jsonb, slot jsonb) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path FROM CURRENT AS $$
  SELECT NOT EXISTS (
    SELECT FROM jsonb_each(post) AS posted FULL JOIN jsonb_each(slot) AS held USING (key)
    WHERE jsonb_typeof(posted.value) IS DISTINCT FROM jsonb_typeof(held.value)
       OR length(posted.value #>> '{}') > 64
       OR (jsonb_typeof(posted.value) = 'number' AND posted.value::text !~ '^[0-9]{1,9}$'));
$$;

DROP FUNCTION IF EXISTS write_node(text, jsonb);

-- A slot only ever gets deeper, so of two posts that meet, the better stays. A post is the account's own: its id is no
-- other account's. A slot whose floor is no sound number, which only the operator can write, is open to any post.
CREATE OR REPLACE FUNCTION write_node(secret text, node text, post text) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
  content jsonb;
  player bigint;
BEGIN
  PERFORM keep_limits();  -- Also for a post refused before the account is known.
  BEGIN
    content := post::jsonb;
  EXCEPTION WHEN data_exception THEN
    RETURN false;
  END;
  IF node = 'TimeStampTest/TimeStampValue' AND content = '{"server_time": true}' THEN
    INSERT INTO nodes VALUES (node, to_jsonb((extract(epoch FROM now()) * 1000)::bigint))
    ON CONFLICT (path) DO UPDATE SET value = excluded.value;
    RETURN true;
  END IF;
  IF node !~ '^Rank(-EN|-JP|-CH)?/Data[0-9]+$' OR jsonb_typeof(content) <> 'object' THEN
    RETURN false;
  END IF;
  IF NOT has_shape_of(content, vacant_slot()) OR content ->> 'CODE' <> split_part(node, '/', 2)
     OR content ->> 'ID' = '' THEN
    RETURN false;
  END IF;
  player := identify(secret);
  IF EXISTS (SELECT FROM ranking_ids WHERE id = content ->> 'ID' AND account <> player) THEN
    RETURN false;
  END IF;
  UPDATE nodes SET value = content
  WHERE path = node AND (content ->> 'FLOOR')::integer >
    CASE WHEN jsonb_typeof(value -> 'FLOOR') = 'number' AND value ->> 'FLOOR' ~ '^[0-9]{1,9}$'
         THEN (value ->> 'FLOOR')::integer ELSE -1 END;
  IF NOT FOUND THEN
    RETURN false;
  END IF;
  INSERT INTO ranking_ids VALUES (player, content ->> 'ID')
  ON CONFLICT (account) DO UPDATE SET id = excluded.id;
  RETURN true;
END $$;

DROP FUNCTION IF EXISTS remove_node(text);

-- Taken and removed in one statement: of two players who enter a one-time code at once, only one gets it.
CREATE OR REPLACE FUNCTION take_node(node text) RETURNS jsonb
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
  SELECT keep_limits();
  DELETE FROM nodes WHERE path = node AND path ~ '^(BugFix|Coupon)/' AND value ->> 'ONLY_YN' = 'Y' RETURNING value;
$$;

-- Noted once: running the set-up again keeps what the operator noted since, and blesses no change of a player's.
INSERT INTO kept_role VALUES (true, role_password(), role_settings()) ON CONFLICT DO NOTHING;

REVOKE ALL ON ALL FUNCTIONS IN SCHEMA tormalune FROM PUBLIC;
GRANT USAGE ON SCHEMA tormalune TO tormalune_game;
GRANT EXECUTE ON FUNCTION identify, register, register_email, open_saved_game, read_saved_game, commit_saved_game,
                          report_score, top_scores, read_node, write_node, take_node TO tormalune_game;

COMMIT;
