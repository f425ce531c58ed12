/*
 * Checks both directions of the reference translation against a small base, comparing the returned
 * number and the whole nested error text. Subjects stand for the referenced table and rooms for
 * the table being read or written, so each class name has its own place in the message.
 * TexteErreur flattens the error chain into one string, and a null pointer becomes an empty one,
 * which lets success and failure share the same comparison.
 */
#include "storage/testing/BaseNetOVEssai.h"
#include "storage/base/TraductionIdent.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

QString TexteErreur(const IPtr<IErreur>& AErreur)
{
    return AErreur ? MessageErreurComplet(AErreur.get(), QStringLiteral(" / ")) : QString();
}

} // namespace

TEST(TraductionIdent, IdentNetEnNumeroSelonLesDrapeaux)
{
    TBaseNetOVEssai b(TypeVersion::FaireVersion(9, 0, 0, 0));
    TypeMatiereEssai m{0, QStringLiteral("Maths"), 3};
    const uint32_t numero = b.BaseXi->Matieres->CreerCS(m);
    const uint32_t ident = b.BaseXi->Matieres->NumeroEnIdent(numero);
    const QString erreur99 = QStringLiteral(
        "Erreur conversion déserialisation TXiSalleEssai / Article inexistant TXiMatiereEssai - IDENT = 99");
    const QString erreur0 = QStringLiteral(
        "Erreur conversion déserialisation TXiSalleEssai / Article inexistant TXiMatiereEssai - IDENT = 0");
    struct Cas
    {
        const char* Nom;
        uint32_t Ident;
        bool Zero;
        bool DefautAutorise;
        uint32_t Defaut;
        uint32_t Attendu;
        QString Erreur;
    };
    // The defaults 7 and 5 differ from 0, so a returned default cannot be mistaken for the 0
    // answered on failure.
    const Cas cas[] = {
        {"trouvé", ident, false, false, 0, numero, QString()},
        {"zéro sans recherche", 0, false, false, 0, 0, QString()},
        {"zéro recherché, défaut", 0, true, true, 7, 7, QString()},
        {"zéro recherché sans défaut", 0, true, false, 0, 0, erreur0},
        {"inconnu sans défaut", 99, false, false, 0, 0, erreur99},
        {"inconnu avec défaut", 99, false, true, 5, 5, QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new pointer for each case, because errors add up in the one passed and would spill
        // into the next comparison.
        IPtr<IErreur> e;
        EXPECT_EQ(IdentNetEnNumero(b.BaseXi->Matieres, c.Ident, c.Zero, b.BaseXi->Salles, e, c.DefautAutorise, c.Defaut),
                  c.Attendu);
        EXPECT_EQ(TexteErreur(e), c.Erreur);
    }
}

TEST(TraductionIdent, LesErreursSAjoutentSousUnSeulTitreEtNommentUneTableDisparue)
{
    TBaseNetOVEssai b(TypeVersion::FaireVersion(9, 0, 0, 0));
    // One pointer goes through both calls: the second error joins the first under the existing
    // title instead of opening another.
    IPtr<IErreur> e;
    (void)IdentNetEnNumero(b.BaseXi->Matieres, 4, false, nullptr, e);
    (void)IdentNetEnNumero(b.BaseXi->Matieres, 5, false, nullptr, e);
    EXPECT_EQ(TexteErreur(e), QStringLiteral("Erreur conversion déserialisation Table obsolète et supprimée"
                                             " / Article inexistant TXiMatiereEssai - IDENT = 4"
                                             " / Article inexistant TXiMatiereEssai - IDENT = 5"));
}

TEST(TraductionIdent, NumeroEnIdentNet)
{
    TBaseNetOVEssai b(TypeVersion::FaireVersion(9, 0, 0, 0));
    TypeMatiereEssai m{0, QStringLiteral("Maths"), 3};
    const uint32_t numero = b.BaseXi->Matieres->CreerCS(m);
    IPtr<IErreur> e;
    // The expected ident is read from m, so this relies on CreerCS having written it back into the
    // record.
    EXPECT_EQ(NumeroEnIdentNet(b.BaseXi->Matieres, numero, true, b.BaseXi->Salles, e), m.ident);
    // A reference that may be 0 is written as 0 without a word.
    EXPECT_EQ(NumeroEnIdentNet(b.BaseXi->Matieres, 0, false, b.BaseXi->Salles, e), 0u);
    EXPECT_FALSE(e);
    // Only one subject was created, so numero + 40 matches none.
    EXPECT_EQ(NumeroEnIdentNet(b.BaseXi->Matieres, numero + 40, false, b.BaseXi->Salles, e), 0u);
    EXPECT_EQ(TexteErreur(e), QStringLiteral("Erreur conversion sérialisation TXiSalleEssai / Article inexistant "
                                             "TXiMatiereEssai - Numero = %1")
                                  .arg(numero + 40));
}
