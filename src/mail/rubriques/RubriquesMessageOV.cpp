/*
 * Chooses the field families of a message from its recipient kind and category, and lists the tags
 * the spell checker skips. Init fills the catalogue in a fixed order: generic, recipient, then
 * absence fields. GetRubriques searches that result by class, so it needs an Init first.
 * ConstruireBaliseIgnore leaves the catalogue's own families alone and works on a temporary one.
 */
#include "mail/rubriques/RubriquesMessageOV.h"

#include "mail/rubriques/FamillesRubriques.h"

namespace orv {

using G = TypeGenreIndividuMessage;
using C = TypeCategorieMessage;

void TRubriquesMessageOV::Init(TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                               TypeMediaMessage AMediaMessage)
{
    // Runs before any family is added, because the families read the medium and the recipient kind
    // from the catalogue.
    TRubriquesCourrier::Init(AGenreDestinataire, ACategorie, AMediaMessage);
    // Init may be called again on the same catalogue; without this the earlier families would stay
    // in the list.
    Clear();
    AjouterFamille<TRubriquesGeneriques>();
    switch (AGenreDestinataire) {
    case G::GIM_Enseignant:
        AjouterFamille<TRubriquesEnseignants>();
        break;
    case G::GIM_Etudiant:
        AjouterFamille<TRubriquesEtudiants>();
        break;
    case G::GIM_Parent:
        AjouterFamille<TRubriquesParents>();
        // A letter to a parent about a child's absences can name the child.
        if (ACategorie == C::CM_Absence) {
            AjouterFamille<TRubriquesEtudiants>();
        }
        break;
    }
    if (ACategorie == C::CM_Absence) {
        AjouterFamille<TRubriquesAbsences>();
    }
}

// For a parent's absence letter the catalogue holds parents' and students' families; the answer is
// the parents' one.
TRubriques* TRubriquesMessageOV::GetRubriques() const
{
    switch (GenreDestinataire()) {
    case G::GIM_Enseignant:
        return FindRubriquesFromClassRubriques<TRubriquesEnseignants>();
    case G::GIM_Etudiant:
        return FindRubriquesFromClassRubriques<TRubriquesEtudiants>();
    case G::GIM_Parent:
        return FindRubriquesFromClassRubriques<TRubriquesParents>();
    }
    return nullptr;
}

Possede<TBaliseIgnore> TRubriquesMessageOV::ConstruireBaliseIgnore() const
{
    // A catalogue of its own: the families read its medium and, not yet initialised, a recipient
    // kind that is no student (so the students' envelope field stays out).
    TRubriquesMessageOV source(FContexte);
    source.SetMediaMessage(MediaMessage());
    auto* self = const_cast<TRubriquesMessageOV*>(&source);
    // Locals rather than added families: they point at source, declared before them and so
    // destroyed after them.
    TRubriquesGeneriques generiques(self);
    TRubriquesEnseignants enseignants(self);
    TRubriquesEtudiants etudiants(self);
    TRubriquesParents parents(self);
    TRubriquesAbsences absences(self);
    TRubriquesMotDePasse mdpEnseignants(self, G::GIM_Enseignant);
    TRubriquesMotDePasse mdpEtudiants(self, G::GIM_Etudiant);
    QStringList balises;
    for (const TRubriques* r : std::initializer_list<const TRubriques*>{&generiques, &enseignants, &etudiants, &parents,
                                                                         &absences, &mdpEnseignants, &mdpEtudiants}) {
        r->FillListeBalises(balises);
    }
    return FairePossede<TBaliseIgnore>(balises);
}

TRubriquesMessageSMS::TRubriquesMessageSMS(TContexteRubriques AContexte) : TRubriquesMessageOV(std::move(AContexte))
{
    // Set here so that ConstruireBaliseIgnore picks the SMS fields even before any Init.
    SetMediaMessage(TypeMediaMessage::MM_SMS);
}

Possede<TBaliseIgnore> TRubriquesMessageSMS::ConstruireBaliseIgnore() const
{
    return TRubriquesMessageOV::ConstruireBaliseIgnore();
}

} // namespace orv
