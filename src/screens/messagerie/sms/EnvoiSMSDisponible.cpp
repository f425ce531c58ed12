/*
 * Tells whether sending SMS is possible from the current display. The kind of list picks a case,
 * which first accepts or refuses the display's identifier, then, only if AVerifierDonnees is set,
 * asks whether the data give someone to write to. With that flag off, the answer depends on the
 * display alone, apart from the parents' extra condition. Nothing is stored between calls.
 */
#include "screens/messagerie/sms/EnvoiSMSDisponible.h"

#include <algorithm>
#include <initializer_list>

namespace orv {

namespace {

using GL = TypeGenreListe;

// Compares whole identifiers, case included: "Liste" does not match "LISTE".
bool Parmi(const QString& AAffichage, std::initializer_list<const char16_t*> AAffichages)
{
    return std::any_of(AAffichages.begin(), AAffichages.end(), [&](const char16_t* a) { return AAffichage == a; });
}

} // namespace

bool EstEnvoiSMSDisponible(IDonneesEnvoiSMS& ADonnees, bool AVerifierDonnees, bool AAvecParents)
{
    const GL genre = ADonnees.GenreListe();
    const QString a = ADonnees.IdentifiantAffichage();
    const auto selection = [&](GL g) { return ADonnees.NombreSelectionnes(g) > 0; };
    // Student management is tested first, so without it the students are not counted at all.
    const auto eleves = [&](GL g) { return ADonnees.GestionParEleves() && ADonnees.NombreElevesConcernes(g) > 0; };
    switch (genre) {
    case GL::GL_Professeur:
        // Identifiers count per kind of list: "LISTE" is accepted here and for students, but
        // refused for classes.
        if (!Parmi(a, {u"LISTE", u"IDENTITE", u"GRILLEINDISPONG", u"GRILLEOZMNG", u"PLANNINGRESSNG", u"PLANNINGHEBDONG",
                       u"DEBUTCOURS", u"COURSRESSOURCE", u"PRESENCE", u"PROGRAMME", u"CFASUIVIHEBDO",
                       u"CFABASESTATUTAIRE", u"CFAECARTST3", u"CFARECAPANNUEL"}))
            return false;
        return !AVerifierDonnees || selection(genre);
    case GL::GL_Classe:
        // The two class displays need different data: this one wants a selected class with a
        // teacher over the weeks, the other a selected class with students concerned.
        if (a == u"INTERVENANT")
            return !AVerifierDonnees || (selection(genre) && ADonnees.AvecIntervenantSurSemaines(genre));
        if (a == u"LISTEELEVES")
            return !AVerifierDonnees || (selection(genre) && eleves(genre));
        return false;
    case GL::GL_Eleve:
        if (!Parmi(a, {u"LISTE", u"IDENTITE", u"COMPOSANTE", u"COURSRESSOURCE", u"PRESENCE", u"GRILLEABSENCES",
                       u"RELEVEABSENCES"}))
            return false;
        // Judged on the students concerned, not on the number selected.
        return !AVerifierDonnees || eleves(genre);
    case GL::GL_Groupe:
        if (a != u"LISTEELEVES")
            return false;
        return !AVerifierDonnees || (ADonnees.GestionParEleves() && selection(genre) && eleves(genre));
    case GL::GL_Salle:
        if (a != u"INTERVENANT")
            return false;
        return !AVerifierDonnees || (selection(genre) && ADonnees.AvecIntervenantSurSemaines(genre));
    case GL::GL_AbsenceEleve:
        if (a != u"ABSENCEELEVE")
            return false;
        // No selection is required here: an absence over the weeks is enough, with student
        // management on.
        return !AVerifierDonnees || (ADonnees.GestionParEleves() && ADonnees.AvecAbsenceSurSemaines());
    case GL::GL_Parents:
        // AAvecParents is required even when the data are not checked, so false always refuses
        // this list.
        if (a != u"PARENTS" || !AAvecParents)
            return false;
        return !AVerifierDonnees || (ADonnees.GestionParEleves() && selection(genre));
    default: return false;
    }
}

} // namespace orv
