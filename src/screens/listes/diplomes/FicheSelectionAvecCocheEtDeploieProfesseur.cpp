/*
 * Fills the ticks from the diplomas of the selected teachers, then sends the changed rows back
 * through the two service calls. InitialiseCoche runs once per class while the rows are being
 * filled; ValidationListe runs when the user validates and looks only at rows marked as modified.
 * Both ask the context for the selection, so it should not change while the dialog is open.
 */
#include "screens/listes/diplomes/FicheSelectionAvecCocheEtDeploie.h"

#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/diplomes/ContexteSelectionDiplomes.h"
#include "screens/listes/diplomes/SourcePartiesDiplome.h"

#include <QStringList>

#include <algorithm>
#include <set>

namespace orv {

void TFicheSelectionAvecCocheEtDeploieProfesseur::InitialiseCoche(const TClasseDiplome& AClasse)
{
    const TContexteSelectionDiplomes& c = Contexte();
    if (!c.ProfesseursSelectionnes || !c.DiplomesDeProfesseur)
        return;
    // Each teacher's preferred diploma among this class and its parts counts on its row.
    for (const uint32_t professeur : c.ProfesseursSelectionnes())
        for (const uint32_t diplome : c.DiplomesDeProfesseur(professeur)) {
            // Part number 0 means the class row itself. With two teachers selected, a diploma both
            // have is counted twice and starts full; counted once, it starts grey.
            if (diplome == AClasse.Numero) {
                XiPartiesAffectees()->AjouterPartie(AClasse.Numero, 0, false);
                continue;
            }
            // A diploma of another class matches nothing here and is counted when that class has
            // its turn.
            const auto partie = std::find_if(AClasse.Parties.begin(), AClasse.Parties.end(),
                                             [diplome](const TPartieDiplome& p) { return p.Numero == diplome; });
            if (partie != AClasse.Parties.end())
                XiPartiesAffectees()->AjouterPartie(AClasse.Numero, diplome, partie->EstOption);
        }
}

void TFicheSelectionAvecCocheEtDeploieProfesseur::ValidationListe()
{
    const TContexteSelectionDiplomes& c = Contexte();
    // Leaves before MettreAJourListe too, so consultation refreshes nothing.
    if (c.Consultation() || !c.ProfesseursSelectionnes || !c.AjouterDiplome || !c.SupprimerDiplome)
        return;
    const std::vector<uint32_t> professeurs = c.ProfesseursSelectionnes();
    // The teachers a call could not change, named once at the end with the first reason given;
    // the others keep theirs.
    std::set<uint32_t> nonModifies;
    QString raison;
    for (const TypePartieAffecte* ligne : XiPartiesAffectees()->LignesParClasse()) {
        if (!ligne->AEteModifie || ligne->EstRubrique())
            continue;
        const uint32_t diplome = ligne->EstClasse() ? ligne->NumeroClasse : ligne->NumeroPartieDivision;
        const auto travail = [&] {
            // The row's final tick decides for all the teachers: a grey row made full is also
            // added to those who already had it.
            const TContexteSelectionDiplomes::TRefusDiplome refus =
                ligne->EstCoche ? c.AjouterDiplome(professeurs, diplome) : c.SupprimerDiplome(professeurs, diplome);
            // The set names a teacher refused on several rows once, in ascending number.
            nonModifies.insert(refus.Professeurs.begin(), refus.Professeurs.end());
            if (raison.isEmpty() && !refus.Professeurs.empty())
                raison = refus.Raison;
        };
        // travail holds locals by reference, so AvecPatience must run it before returning.
        if (c.AvecPatience)
            c.AvecPatience(travail);
        else
            travail();
    }
    if (!nonModifies.empty() && c.Alerter) {
        QStringList noms;
        for (const uint32_t p : nonModifies)
            noms << (c.NomProfesseur ? c.NomProfesseur(p) : QString::number(p));
        QString texte = Txt_(u"FicheSelectionAvecCocheEtDeploieProfesseursNonModifies").arg(noms.join(QStringLiteral(", ")));
        if (!raison.isEmpty())
            texte += QLatin1Char('\n') + raison;
        c.Alerter(texte);
    }
    if (c.MettreAJourListe)
        c.MettreAJourListe();
}

} // namespace orv
