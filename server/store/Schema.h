#pragma once
// Tables of the service. A new database gets them and its seed content.

namespace zvserver {

class Database;

// Creates the tables when the database is new; true when it was. Runs inside
// the caller's transaction, so that the tables and their seed land together.
bool createSchema(Database& db);

}  // namespace zvserver
