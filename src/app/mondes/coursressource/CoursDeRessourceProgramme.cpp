/*
 * Holds at most one courses-of-resource table and passes the screen's questions about lines on to
 * it. Construire must come first: it replaces the table with one made for the list kind current at
 * that moment, and Liberer drops it again. Between the two, texts, colours and subjects are read
 * from the table; outside them the answers are empty, false or 0. The table gets its names through
 * callbacks that go back to the base and the user's settings at each call.
 */
#include "app/mondes/coursressource/CoursDeRessourceProgramme.h"

#include "platform/rtl/Possede.h"
#include "screens/listes/coursressource/CoursDeRessource.h"
#include "screens/listes/coursressource/CoursDeRessourceBase.h"
#include "screens/listes/coursressource/LecteurCoursDeRessource.h"
#include "screens/listes/coursressource/TextesCoursDeRessource.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/listes/eleves/TextesEleve.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "timetable/visu/ParametresAffichage.h"

namespace orv {

TCoursDeRessourceProgramme::TCoursDeRessourceProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                       std::function<TypeGenreListe()> AGenre)
    : FBase(ABase), FParametres(AParametres), FGenre(std::move(AGenre))
{
}

TCoursDeRessourceProgramme::~TCoursDeRessourceProgramme() = default;

TNomsCoursDeRessource TCoursDeRessourceProgramme::Noms()
{
    // Resources, students and subjects named as the user labels them in lists; the settings
    // are read when a text is asked, so a change of labels shows at the next drawing.
    TBaseXiOV& base = FBase;
    // The callbacks below capture these two references and not this object, so they depend on the
    // life of the base and the settings alone, whatever becomes of the object that made them.
    TParametresUtilisateur& parametres = FParametres;
    TNomsCoursDeRessource noms;
    noms.NomRessource = [&base, &parametres](uint32_t ARessource) {
        // The client is a local owner, so it lives until the name has been computed from it; the
        // two other callbacks do the same.
        const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(parametres);
        return TNomsRessources(base, *client).NomRessource(ARessource, true, TypeGenreAffichage::GA_Liste);
    };
    noms.NomEleve = [&base, &parametres](uint32_t AEleve) {
        const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(parametres);
        return DonnerNomEleveSelonParametres(base, *client, AEleve);
    };
    noms.NomMatiere = [&base, &parametres](uint32_t AMatiere) {
        const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(parametres);
        return DonnerNomMatiereSelonParametres(TContexteMatieres{base, *client, {}}, AMatiere, TypeGenreAffichage::GA_Liste);
    };
    return noms;
}

bool TCoursDeRessourceProgramme::Construire(const std::vector<uint32_t>& ANumeros,
                                            TypeGenreAffichageCoursDeRessource APresentation, uint32_t AProfondeur,
                                            TypeDeploiementCoursDeRessource ADeploiement, const TypeDomaine& ASemaines,
                                            TDateTime ADateDebut, TDateTime ADateFin)
{
    // A construction running (the waiting box lets a refresh through) keeps its table.
    if (FTable && FTable->ConstructionEnCours())
        return false;
    // The old table goes before the new one is made, so two tables do not exist side by side. If
    // the construction below then returns false, the new table stays in place and the previous
    // lines are gone.
    FTable.reset();
    // FGenre() is called here, which ties the table to the list shown now; a later change of tab
    // shows in the table only after another Construire.
    FTable = FairePossede<TCoursDeRessourceBase>(TContexteCoursDeRessource{FBase, FParametres, FGenre(), {}, {}, {}},
                                                 Noms());
    return FTable->Construire(ANumeros, APresentation, AProfondeur, ADeploiement, ASemaines, ADateDebut, ADateFin);
}

void TCoursDeRessourceProgramme::Liberer()
{
    FTable.reset();
}

std::vector<uint32_t> TCoursDeRessourceProgramme::LignesAffichees(bool AExtraitesSeulement)
{
    // Without a table there are no lines, and the caller gets an empty list rather than an error.
    return FTable ? FTable->LignesAffichees(AExtraitesSeulement) : std::vector<uint32_t>{};
}

bool TCoursDeRessourceProgramme::LireLigne(uint32_t ANumero, TypeAffichageCoursDeRessource& ALigne)
{
    return FTable && FTable->LireLigne(ANumero, ALigne);
}

void TCoursDeRessourceProgramme::DefinirExtrait(uint32_t ANumero, bool AExtrait)
{
    if (FTable)
        FTable->DefinirExtrait(ANumero, AExtrait);
}

QString TCoursDeRessourceProgramme::Texte(uint32_t ANumero, TypeColonneCoursDeRessource AColonne)
{
    return FTable ? FTable->Texte(ANumero, AColonne) : QString();
}

TColor TCoursDeRessourceProgramme::CouleurType(uint32_t ANumero)
{
    return FTable ? FTable->CouleurType(ANumero) : 0;
}

uint32_t TCoursDeRessourceProgramme::NumeroMatiere(uint32_t ANumero)
{
    return FTable ? FTable->NumeroMatiere(ANumero) : 0;
}

uint32_t TCoursDeRessourceProgramme::RessourceDeRang(uint32_t ARangRelation) const
{
    // This does not go through FTable: a context is made for the call, with the list kind current
    // now. It therefore answers before the first Construire and after Liberer too.
    const TContexteCoursDeRessource contexte{FBase, FParametres, FGenre(), {}, {}, {}};
    return TLecteurCoursDeRessource(contexte).RessourceDeRangRelation(ARangRelation);
}

} // namespace orv
