// The availability of the SMS command as a table of cases, one group of rows per list kind: on
// a display where the command applies, with and without the data it needs (verified or not), and
// on a display of the same kind where it does not; the parents only when they count; any other
// kind never.

#include "screens/messagerie/sms/EnvoiSMSDisponible.h"

#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace orv {
namespace {

using GL = TypeGenreListe;

// A display with everything to write to unless a case takes it away.
struct TDonneesEssai final : IDonneesEnvoiSMS
{
    // Each case sets the kind and the display itself. The other defaults describe a display with
    // people to write to, so a row has to name only what it takes away.
    GL Genre = GL::GL_Aucune;
    QString Affichage;
    bool Eleves = true;
    // A kind without an entry here reads as 0 selected. A case about another list therefore cannot
    // pass thanks to a selection that was never given.
    std::map<GL, int32_t> Selectionnes{{GL::GL_Professeur, 2}, {GL::GL_Classe, 1}, {GL::GL_Groupe, 1},
                                       {GL::GL_Salle, 1},      {GL::GL_Parents, 1}};
    // One count answers for whatever list is asked about, because the override ignores its
    // argument. The rows check the outcome, not which kind the function passed.
    int32_t Concernes = 3;
    bool Intervenant = true;
    bool Absence = true;

    GL GenreListe() override { return Genre; }
    QString IdentifiantAffichage() override { return Affichage; }
    bool GestionParEleves() override { return Eleves; }
    // operator[] inserts 0 for a missing kind instead of failing, so clearing the map is enough to
    // mean that nobody is selected.
    int32_t NombreSelectionnes(GL AGenre) override { return Selectionnes[AGenre]; }
    int32_t NombreElevesConcernes(GL) override { return Concernes; }
    bool AvecIntervenantSurSemaines(GL) override { return Intervenant; }
    bool AvecAbsenceSurSemaines() override { return Absence; }
};

using TChangement = std::function<void(TDonneesEssai&)>;

// Empties the selection of all kinds at once, so the same change serves teachers, classes, groups
// and parents whatever kind the function asks for.
void AucunSelectionne(TDonneesEssai& D) { D.Selectionnes.clear(); }
void SansEleves(TDonneesEssai& D) { D.Eleves = false; }
void AucunConcerne(TDonneesEssai& D) { D.Concernes = 0; }
void SansIntervenant(TDonneesEssai& D) { D.Intervenant = false; }
void SansAbsence(TDonneesEssai& D) { D.Absence = false; }

// Runs each row twice on the same display, first with the data verified and then without, always
// with the parents counted.
TEST(EnvoiSMSDisponible, TableDesAffichages)
{
    struct TCas
    {
        const char* Nom;
        GL Genre;
        const char16_t* Affichage;
        // An empty function leaves the full data untouched. It has to be tested before the call,
        // since calling an empty std::function throws.
        TChangement Changement;
        bool Verifie;       // with the data verified
        bool NonVerifie;    // without
    };
    // The two flags read together. Teachers' identity with nobody selected expects false when
    // verified, as the count is 0, and true otherwise, as the display alone decides. False in both
    // columns marks a display where the command does not apply even with full data.
    const TCas cas[] = {
        {"teachers' list", GL::GL_Professeur, u"LISTE", {}, true, true},
        {"teachers' apprenticeship summary", GL::GL_Professeur, u"CFARECAPANNUEL", {}, true, true},
        {"teachers' identity, nobody selected", GL::GL_Professeur, u"IDENTITE", AucunSelectionne, false, true},
        {"teachers' occupancy", GL::GL_Professeur, u"OCCUPATION", {}, false, false},
        {"classes' teaching people", GL::GL_Classe, u"INTERVENANT", {}, true, true},
        {"classes' teaching people, no teacher in the weeks", GL::GL_Classe, u"INTERVENANT", SansIntervenant, false, true},
        {"classes' teaching people, no class selected", GL::GL_Classe, u"INTERVENANT", AucunSelectionne, false, true},
        {"classes' students", GL::GL_Classe, u"LISTEELEVES", {}, true, true},
        {"classes' students, not managed one by one", GL::GL_Classe, u"LISTEELEVES", SansEleves, false, true},
        {"classes' students, none concerned", GL::GL_Classe, u"LISTEELEVES", AucunConcerne, false, true},
        {"classes' list", GL::GL_Classe, u"LISTE", {}, false, false},
        {"students' absence report", GL::GL_Eleve, u"RELEVEABSENCES", {}, true, true},
        {"students' list, none concerned", GL::GL_Eleve, u"LISTE", AucunConcerne, false, true},
        {"students' components, not managed one by one", GL::GL_Eleve, u"COMPOSANTE", SansEleves, false, true},
        {"students' weekly planning", GL::GL_Eleve, u"PLANNINGHEBDONG", {}, false, false},
        {"groups' students", GL::GL_Groupe, u"LISTEELEVES", {}, true, true},
        {"groups' students, no group selected", GL::GL_Groupe, u"LISTEELEVES", AucunSelectionne, false, true},
        {"groups' students, not managed one by one", GL::GL_Groupe, u"LISTEELEVES", SansEleves, false, true},
        {"groups' list", GL::GL_Groupe, u"LISTE", {}, false, false},
        {"rooms' teaching people", GL::GL_Salle, u"INTERVENANT", {}, true, true},
        {"rooms' teaching people, no teacher in the weeks", GL::GL_Salle, u"INTERVENANT", SansIntervenant, false, true},
        {"rooms' list", GL::GL_Salle, u"LISTE", {}, false, false},
        {"absence list", GL::GL_AbsenceEleve, u"ABSENCEELEVE", {}, true, true},
        {"absence list, no absence in the weeks", GL::GL_AbsenceEleve, u"ABSENCEELEVE", SansAbsence, false, true},
        {"absence list, not managed one by one", GL::GL_AbsenceEleve, u"ABSENCEELEVE", SansEleves, false, true},
        {"absence grid", GL::GL_GrilleAbsence, u"GRILLEABSENCES", {}, false, false},
        {"parents", GL::GL_Parents, u"PARENTS", {}, true, true},
        {"parents, none selected", GL::GL_Parents, u"PARENTS", AucunSelectionne, false, true},
        {"parents, not managed one by one", GL::GL_Parents, u"PARENTS", SansEleves, false, true},
        {"courses", GL::GL_Cours, u"LISTE", {}, false, false},
        {"SMS templates", GL::GL_SMS, u"SMSTYPE", {}, false, false},
    };
    for (const TCas& c : cas) {
        for (const bool verifier : {true, false}) {
            // Built anew for each run, so that neither a row's change nor the zeros inserted by
            // NombreSelectionnes reach the next run.
            TDonneesEssai d;
            d.Genre = c.Genre;
            d.Affichage = QString::fromUtf16(c.Affichage);
            if (c.Changement)
                c.Changement(d);
            // EXPECT rather than ASSERT lets the remaining rows run after a failure; the streamed
            // text tells which row and which of its two runs failed.
            EXPECT_EQ(EstEnvoiSMSDisponible(d, verifier, true), verifier ? c.Verifie : c.NonVerifie)
                << c.Nom << (verifier ? " (verified)" : " (not verified)");
        }
    }
}

// Covers the flag that the table leaves at true. The data are full, so the two refusals can come
// only from the parents not being counted, and the last line proves it by changing nothing but
// that flag.
TEST(EnvoiSMSDisponible, LesParentsNeComptentQueSiDemande)
{
    TDonneesEssai d;
    d.Genre = GL::GL_Parents;
    d.Affichage = QStringLiteral("PARENTS");
    EXPECT_FALSE(EstEnvoiSMSDisponible(d, true, false));
    EXPECT_FALSE(EstEnvoiSMSDisponible(d, false, false));
    EXPECT_TRUE(EstEnvoiSMSDisponible(d, true, true));
}

} // namespace
} // namespace orv
