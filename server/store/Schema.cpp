/*
 * Creates all the service's tables in a new database and records in the file that this was done.
 * createSchema compares the version number stored in the database with kSchemaVersion and either
 * leaves the database alone or runs the whole script. Its result tells the caller whether the
 * tables are new and so still empty. It opens no transaction of its own: the caller must hold one,
 * or a failure midway would leave some of the tables behind.
 */
#include "store/Schema.h"

#include "store/Database.h"

namespace zvserver {

namespace {
// Stored in the database's user_version. Raising it alone would send a version 1 database into the
// CREATE statements, which fail on tables that exist; changes to the script alone reach only new
// databases.
constexpr int kSchemaVersion = 1;

constexpr const char* kTables = R"sql(
CREATE TABLE accounts (
  account_id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE COLLATE NOCASE,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password_hash TEXT NOT NULL,
  is_moderator INTEGER NOT NULL DEFAULT 0,
  disabled INTEGER NOT NULL DEFAULT 0,
  message_setting INTEGER NOT NULL DEFAULT 0,
  friend_request_setting INTEGER NOT NULL DEFAULT 0,
  channel TEXT NOT NULL DEFAULT '',
  created INTEGER NOT NULL,
  save_data TEXT,
  save_time INTEGER
);
CREATE TABLE users (
  user_id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  udid TEXT UNIQUE,
  account_id INTEGER UNIQUE REFERENCES accounts(account_id),
  has_score INTEGER NOT NULL DEFAULT 0,
  stars INTEGER NOT NULL DEFAULT 0,
  demons INTEGER NOT NULL DEFAULT 0,
  coins INTEGER NOT NULL DEFAULT 0,
  user_coins INTEGER NOT NULL DEFAULT 0,
  icon INTEGER NOT NULL DEFAULT 1,
  color1 INTEGER NOT NULL DEFAULT 0,
  color2 INTEGER NOT NULL DEFAULT 3,
  icon_type INTEGER NOT NULL DEFAULT 0,
  special INTEGER NOT NULL DEFAULT 0,
  acc_icon INTEGER NOT NULL DEFAULT 1,
  acc_ship INTEGER NOT NULL DEFAULT 1,
  acc_ball INTEGER NOT NULL DEFAULT 1,
  acc_bird INTEGER NOT NULL DEFAULT 1,
  acc_dart INTEGER NOT NULL DEFAULT 1,
  acc_robot INTEGER NOT NULL DEFAULT 1,
  acc_glow INTEGER NOT NULL DEFAULT 0,
  updated INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE levels (
  level_id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(user_id),
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  level_string TEXT NOT NULL,
  version INTEGER NOT NULL DEFAULT 1,
  game_version INTEGER NOT NULL DEFAULT 20,
  audio_track INTEGER NOT NULL DEFAULT 0,
  song_id INTEGER NOT NULL DEFAULT 0,
  length INTEGER NOT NULL DEFAULT 0,
  auto INTEGER NOT NULL DEFAULT 0,
  password INTEGER NOT NULL DEFAULT 0,
  original INTEGER NOT NULL DEFAULT 0,
  two_player INTEGER NOT NULL DEFAULT 0,
  objects INTEGER NOT NULL DEFAULT 0,
  coins INTEGER NOT NULL DEFAULT 0,
  requested_stars INTEGER NOT NULL DEFAULT 0,
  record_string TEXT NOT NULL DEFAULT '',
  extra_string TEXT NOT NULL DEFAULT '',
  stars INTEGER NOT NULL DEFAULT 0,
  demon INTEGER NOT NULL DEFAULT 0,
  featured INTEGER NOT NULL DEFAULT 0,
  coins_verified INTEGER NOT NULL DEFAULT 0,
  downloads INTEGER NOT NULL DEFAULT 0,
  likes INTEGER NOT NULL DEFAULT 0,
  dislikes INTEGER NOT NULL DEFAULT 0,
  vote_count INTEGER NOT NULL DEFAULT 0,
  vote_sum INTEGER NOT NULL DEFAULT 0,
  reports INTEGER NOT NULL DEFAULT 0,
  uploaded INTEGER NOT NULL,
  updated INTEGER NOT NULL,
  rated INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX levels_by_user ON levels(user_id);
CREATE TABLE votes (
  kind INTEGER NOT NULL,
  item_id INTEGER NOT NULL,
  voter TEXT NOT NULL,
  value INTEGER NOT NULL,
  PRIMARY KEY (kind, item_id, voter)
);
CREATE TABLE comments (
  comment_id INTEGER PRIMARY KEY,
  level_id INTEGER,
  profile_account_id INTEGER,
  user_id INTEGER NOT NULL,
  account_id INTEGER NOT NULL,
  body TEXT NOT NULL,
  likes INTEGER NOT NULL DEFAULT 0,
  dislikes INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL
);
CREATE INDEX comments_by_level ON comments(level_id);
CREATE INDEX comments_by_profile ON comments(profile_account_id);
CREATE TABLE friend_requests (
  request_id INTEGER PRIMARY KEY,
  from_account INTEGER NOT NULL,
  to_account INTEGER NOT NULL,
  body TEXT NOT NULL,
  created INTEGER NOT NULL,
  is_read INTEGER NOT NULL DEFAULT 0,
  UNIQUE (from_account, to_account)
);
CREATE TABLE friends (
  account_id INTEGER NOT NULL,
  friend_id INTEGER NOT NULL,
  is_new INTEGER NOT NULL DEFAULT 1,
  created INTEGER NOT NULL,
  PRIMARY KEY (account_id, friend_id)
);
CREATE TABLE blocks (
  account_id INTEGER NOT NULL,
  blocked_id INTEGER NOT NULL,
  PRIMARY KEY (account_id, blocked_id)
);
CREATE TABLE messages (
  message_id INTEGER PRIMARY KEY,
  from_account INTEGER NOT NULL,
  to_account INTEGER NOT NULL,
  subject TEXT NOT NULL,
  body TEXT NOT NULL,
  created INTEGER NOT NULL,
  is_read INTEGER NOT NULL DEFAULT 0,
  sender_deleted INTEGER NOT NULL DEFAULT 0,
  receiver_deleted INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE map_packs (
  pack_id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  levels TEXT NOT NULL,
  stars INTEGER NOT NULL,
  coins INTEGER NOT NULL,
  difficulty INTEGER NOT NULL,
  color1 TEXT NOT NULL,
  color2 TEXT NOT NULL
);
CREATE TABLE songs (
  song_id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  artist_id INTEGER NOT NULL,
  artist_name TEXT NOT NULL,
  file_path TEXT NOT NULL,
  blocked INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE completions (
  user_id INTEGER NOT NULL,
  level_id INTEGER NOT NULL,
  PRIMARY KEY (user_id, level_id)
);
)sql";
}  // namespace

bool createSchema(Database& db) {
    const auto version = db.queryInt("PRAGMA user_version");
    // SQLite reports 0 for a database that never had a version set. A new file thus has 0 >= 1,
    // false, and gets its tables; at the next start 1 >= 1 holds and nothing is touched. A higher
    // number is also left alone.
    if (version && *version >= kSchemaVersion) return false;
    db.exec(kTables);
    db.exec("PRAGMA user_version=" + std::to_string(kSchemaVersion));
    return true;
}

}  // namespace zvserver
