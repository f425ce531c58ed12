// The global module's context as the program completes it reads the base it is handed: a second
// base beside the current one answers its own first date, the user's settings of it and its
// families of a kind, the current base its own, and no base (a null answer or no source) no
// date, no settings, no family and nothing to lock.

#include "display/principal/ContexteFicheGlobales.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/Famille.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {
namespace {

// Two bases live side by side with different dates, settings and families, so an answer read from
// the wrong base shows up as a wrong value instead of passing by chance.
class ContexteFicheGlobales : public ::testing::Test
{
protected:
    ContexteFicheGlobales()
    {
        // The two dates are a year apart and both are Mondays; neither can be mistaken for the
        // other.
        FCourante.Base->ParametresTemps()->SetPremiereDate(TDateTime::DepuisQDate(QDate(2026, 8, 31)));
        FSeconde.Base->ParametresTemps()->SetPremiereDate(TDateTime::DepuisQDate(QDate(2027, 9, 6)));
        // The registry takes ownership and returns a reference, whose address is kept to check
        // later that the very same object comes back.
        FParametresCourante = &RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*FCourante.Base));
        FParametresSeconde = &RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*FSeconde.Base));
        Famille(*FCourante.Base, QStringLiteral("Sciences"));
        Famille(*FSeconde.Base, QStringLiteral("Langues"));
        Famille(*FSeconde.Base, QStringLiteral("Arts"));
    }
    // Returns void because the ASSERT macros require it. A failure leaves this helper alone, and
    // the fixture's constructor goes on.
    static void Famille(TBaseXiOV& ABase, const QString& ANom)
    {
        TypeFamille f;
        ABase.XiFamille()->InitialiserArticle(f);
        f.Nom = ANom;
        f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Matieres});
        ASSERT_NE(ABase.XiFamille()->CreerCS(f), 0u);
    }
    // Joins the names in the order received, so a comparison checks the order too. An unusable
    // family would show as an empty name between commas.
    static QString Noms(const std::vector<TFamillePopUp>& AFamilles)
    {
        QStringList noms;
        for (const TFamillePopUp& f : AFamilles)
            noms << f.Nom;
        return noms.join(u',');
    }
    // The settings were built on the bases, so they are released here, before the base fields are
    // destroyed.
    ~ContexteFicheGlobales() override
    {
        LibererParametresUtilisateurDeLaBase(FSeconde.Base);
        LibererParametresUtilisateurDeLaBase(FCourante.Base);
    }

    test::TBaseEssaiVide FCourante;
    // Built from the current base, so it must be declared after it; reverse destruction then
    // removes it first.
    test::TBaseEssaiSeconde FSeconde{FCourante};
    TParametresUtilisateur* FParametresCourante = nullptr;
    TParametresUtilisateur* FParametresSeconde = nullptr;
};

TEST_F(ContexteFicheGlobales, LesLecturesDeLaBaseDonnee)
{
    // The last two rows differ in the source: one is a function answering null, the other an empty
    // function that the completion has to replace. Both must give the same results.
    const struct
    {
        const char* Nom;
        std::function<TBaseXiOV*()> Base;
        bool AvecDate;
        QDate Date;
        TParametresUtilisateur* Parametres;
        const char* Familles;
    } cas[] = {
        {"la seconde base", [this] { return FSeconde.Base; }, true, QDate(2027, 9, 6), FParametresSeconde, "Arts,Langues"},
        {"la base courante", [this] { return FCourante.Base; }, true, QDate(2026, 8, 31), FParametresCourante, "Sciences"},
        {"aucune base ouverte", [] { return static_cast<TBaseXiOV*>(nullptr); }, false, {}, nullptr, ""},
        {"aucune source", {}, false, {}, nullptr, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new context for each row, since completion leaves filled entries alone and would keep
        // the previous row's functions.
        TContexteFicheGlobales contexte;
        contexte.Base = c.Base;
        CompleterContexteFicheGlobales(contexte);
        TDateTime date;
        ASSERT_EQ(contexte.PremiereDateBase(date), c.AvecDate);
        if (c.AvecDate) {
            EXPECT_EQ(date.VersQDate(), c.Date);
        }
        EXPECT_EQ(contexte.ParametresUtilisateur(), c.Parametres);
        // The second base received Langues before Arts, yet Arts,Langues is expected: the families
        // come back by name, not by creation.
        EXPECT_EQ(Noms(contexte.FamillesDuGenre(TypeGenreFamilles::GF_Matieres)).toStdString(), c.Familles);
        // Run only without a base, where the call must return quietly.
        if (!c.AvecDate) {
            EXPECT_NO_THROW(contexte.CloturerLesSemainesEcoulees());
        }
    }
    // Reading the second base must not have written its date into the current one.
    EXPECT_EQ(FCourante.Base->ParametresTemps()->PremiereDate().VersQDate(), QDate(2026, 8, 31))
        << "the current base is left as it was";
}

} // namespace
} // namespace orv
