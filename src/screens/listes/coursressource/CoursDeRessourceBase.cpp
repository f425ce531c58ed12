/*
 * Pairs the courses-of-resource table with the object that turns its lines into texts, behind the
 * interface its readers use. Construire fills FDonnees and, on success, makes the FTextes that
 * suits the presentation and deployment asked for. Line reading and marking go straight to the
 * table, while texts, colours and subject numbers go through FTextes, which is first moved to the
 * line wanted. Before a first successful construction, or after Liberer, the text side answers
 * with empty values.
 */
#include "screens/listes/coursressource/CoursDeRessourceBase.h"

#include "platform/rtl/Possede.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TCoursDeRessourceBase::TCoursDeRessourceBase(TContexteCoursDeRessource AContexte, TNomsCoursDeRessource ANoms)
    : FContexte(std::move(AContexte)), FNoms(std::move(ANoms))
{
}

// Members are destroyed in reverse order of declaration, so FTextes goes before the names, context
// and data it was made from, the order Liberer follows too.
TCoursDeRessourceBase::~TCoursDeRessourceBase() = default;

bool TCoursDeRessourceBase::Construire(const std::vector<uint32_t>& ANumeros,
                                       TypeGenreAffichageCoursDeRessource APresentation, uint32_t AProfondeur,
                                       TypeDeploiementCoursDeRessource ADeploiement, const TypeDomaine& ASemaines,
                                       TDateTime ADateDebut, TDateTime ADateFin)
{
    if (!ConstruireCoursDeRessource(FDonnees, FContexte, ANumeros, APresentation, AProfondeur, ADeploiement, ASemaines,
                                    ADateDebut, ADateFin))
        return false;
    // The presentation and deployment are fixed when the texts are made, hence a new object after
    // each success; when the construction returns false, FTextes stays as it was.
    FTextes = FairePossede<TTextesCoursDeRessource>(FDonnees, FContexte, FNoms, APresentation, ADeploiement);
    return true;
}

void TCoursDeRessourceBase::Liberer()
{
    FTextes.reset();
    LibererCoursDeRessource(FDonnees);
}

std::vector<uint32_t> TCoursDeRessourceBase::LignesAffichees(bool AExtraitesSeulement)
{
    // The column order is worked out from the settings at each call, not kept from the
    // construction.
    return LignesAfficheesCoursDeRessource(FDonnees, RessourcesAvantMatiereCoursDeRessource(FContexte.Parametres, FContexte.GenreListe),
                                           AExtraitesSeulement);
}

bool TCoursDeRessourceBase::LireLigne(uint32_t ANumero, TypeAffichageCoursDeRessource& ALigne)
{
    return LireLigneCoursDeRessource(FDonnees, ANumero, ALigne);
}

void TCoursDeRessourceBase::DefinirExtrait(uint32_t ANumero, bool AExtrait)
{
    TXiAffichageCoursDeRessource* table = FDonnees.Table.get();
    TypeAffichageCoursDeRessource ligne;
    // Number 0, a freed table, an unknown line and a mark already at the wanted value all end
    // here, so nothing is written needlessly.
    if (!table || ANumero == 0 || !table->TryGet(ANumero, ligne) || ligne.EstExtrait == AExtrait)
        return;
    ligne.EstExtrait = AExtrait;
    (void)table->ModifierArticle(ANumero, ligne);
}

QString TCoursDeRessourceBase::Texte(uint32_t ANumero, TypeColonneCoursDeRessource AColonne)
{
    // AccederLigne places FTextes on the line, and the calls below read that current line; it must
    // come first and succeed.
    if (!FTextes || !FTextes->AccederLigne(ANumero))
        return {};
    using C = TypeColonneCoursDeRessource;
    const TTextesCoursDeRessource& t = *FTextes;
    // TypeEtMatiere needs somewhere to put the colour; it is dropped here and served by
    // CouleurType.
    TColor couleur = 0;
    switch (AColonne) {
    case C::Ressources: return t.TexteRessources();
    case C::Etudiants: return t.TexteEtudiants();
    case C::TypeEtMatiere: return t.TypeEtMatiere(couleur);
    case C::Matiere: return t.NomMatiere();
    case C::AutresRessources: return t.TexteAutresRessources();
    case C::Salles: return t.TexteSalles();
    case C::Duree: return t.TexteDuree();
    case C::EcartPonderation: return t.TexteEcartPonderation();
    case C::DureePonderee: return t.TexteDureePonderee();
    case C::DureeCursusCourt: return t.TexteDureeCursusCourt();
    case C::DureeCursus: return t.TexteDureeCursus();
    case C::EcartCursusCourt: return t.TexteEcartCursusCourt();
    case C::EcartCursus: return t.TexteEcartCursus();
    }
    // Reached only by a value outside the cases above; with no default label, compilers that check
    // enumeration switches can report a column left out.
    return {};
}

TColor TCoursDeRessourceBase::CouleurType(uint32_t ANumero)
{
    TColor couleur = 0;
    // The colour comes out through the parameter and the text is discarded; with no line it stays
    // 0.
    if (FTextes && FTextes->AccederLigne(ANumero))
        (void)FTextes->TypeEtMatiere(couleur);
    return couleur;
}

uint32_t TCoursDeRessourceBase::NumeroMatiere(uint32_t ANumero)
{
    return FTextes && FTextes->AccederLigne(ANumero) ? FTextes->NumeroMatiere() : 0;
}

} // namespace orv
