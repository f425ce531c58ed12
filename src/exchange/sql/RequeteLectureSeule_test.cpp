// Which SQL texts a saved format may have run: one reading statement only.

#include "exchange/sql/RequeteLectureSeule.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Each text goes through the whole check, so a refusal may come from the reading of the words, the
// scan for writes or the form of the statement.
TEST(RequeteLectureSeule, UneSeuleInstructionQuiLit)
{
    struct TCas
    {
        const char* Texte;
        bool Lit;
    };
    // The accepted cases hide writing words in literals, quoted names and comments, none of which
    // yields a word to the scan. REPLACE( and INSERT( pass because a parenthesis follows. "SELECT
    // 1;; " passes because all the final semicolons are dropped, while "   ;" leaves nothing and
    // is refused. "SHOW TABLES" fails because a statement must open with SELECT or WITH.
    const TCas cas[] = {
        {"SELECT nom FROM eleves", true},
        {"  select nom from eleves ;  ", true},
        {"(SELECT nom FROM a) UNION (SELECT nom FROM b)", true},
        {"WITH p AS (SELECT nom FROM profs) SELECT * FROM p", true},
        {"WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 5), m AS NOT MATERIALIZED (SELECT 2) SELECT x FROM n", true},
        {"SELECT REPLACE(nom, 'a', 'b'), INSERT(nom, 1, 2, 'x') FROM eleves", true},
        {"SELECT 'x; DELETE FROM eleves' AS t, \"update\" FROM eleves -- ; DROP TABLE eleves", true},
        {"SELECT nom /* ; DELETE */ FROM eleves", true},
        {"SELECT 'l''apostrophe' FROM eleves", true},
        {"", false},
        {"   ;", false},
        {"DELETE FROM eleves", false},
        {"SELECT 1; DELETE FROM eleves", false},
        {"SELECT 1;; ", true},
        {"UPDATE eleves SET nom = 'x'", false},
        {"DROP TABLE eleves", false},
        {"INSERT INTO eleves VALUES (1)", false},
        {"PRAGMA writable_schema = 1", false},
        {"WITH d AS (DELETE FROM eleves RETURNING *) SELECT * FROM d", false},
        {"WITH p AS (SELECT 1) DELETE FROM eleves", false},
        {"WITH p AS (SELECT 1) INSERT INTO eleves SELECT * FROM p", false},
        {"SELECT * INTO copie FROM eleves", false},
        {"SELECT nom FROM eleves INTO OUTFILE '/tmp/x'", false},
        {"SELECT nom FROM eleves FOR UPDATE", false},
        // A backslash in a literal: whether it escapes the quote depends on the server.
        {"SELECT 'a\\'; DELETE FROM eleves; -- '", false},
        {"SELECT 'non fermée FROM eleves", false},
        {"SELECT nom FROM eleves /* non fermé", false},
        {"SELECT (nom FROM eleves", false},
        {"SELECT nom) FROM eleves", false},
        {"EXEC xp_cmdshell 'dir'", false},
        {"SHOW TABLES", false},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the text printed
    // tells which one failed.
    for (const TCas& c : cas)
        EXPECT_EQ(RequeteLectureSeule(QString::fromUtf8(c.Texte)), c.Lit) << c.Texte;
}

} // namespace
} // namespace orv
