#pragma once
// The account management page the game opens in the browser: a plain HTML
// form to change an account's password or e-mail address. Every change asks
// for the current password; there are no sessions or cookies.

#include <string>

namespace zvserver {

class Database;
class Form;
class Passwords;

// The page; after a POST (`form` null when the body was no form) it starts
// with what became of the request.
std::string accountPage(Database& db, Passwords& passwords, bool posted, const Form* form);

}  // namespace zvserver
