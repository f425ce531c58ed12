#pragma once
// The state of the access-rights dialog "Droits d'accès" without its widgets: the articles shown
// (courses or rooms), their protection taken together, the owner chosen, one line per user or
// user group with what the planner asked for it, the mark each line shows, the toggling of a
// line and, on validation, the changes sent to the services. The dialog also serves, in two
// borrowed modes, to edit a list of authorisations that the course templates or the course
// creation form keep themselves: then nothing is sent.
//
//   TEtatProtection e(source);
//   e.ArticlesTraites = {c1, c2};
//   e.Initialiser();
//   e.BasculerLigne(e.Table.OrdreListe()[0]);
//   e.Valider(modifications);
//
// Threads: the user-interface thread only.

#include "operations/protection/SourceProtection.h"
#include "operations/protection/TablePointeursAffichage.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

enum class TypeMarqueLigne : uint8_t { Aucune, Verte, Grise };

// The changes a validation sent that the services refused: how many, and the first refusal.
struct TBilanRefus
{
    uint32_t Nombre = 0;
    TStatut PremierRefus;
    void Noter(const TStatut& AStatut);
    TStatut Statut() const;
};
enum class TypeEtatCaseProtection : uint8_t { Decochee, Cochee, Grisee };

// Which articles the dialog shows for a selection, and how.
struct TypeChoixArticlesProtection
{
    std::vector<uint32_t> Articles; // sorted
    bool InformationCertains = false; // the user owns only some: say so before showing his own
    bool SeulementUser = false;       // the user may only look
};

// A non-administrator who owns some but not all of the articles gets his own; otherwise every
// article is shown, read-only for a non-administrator owning none. Child courses are left out.
TypeChoixArticlesProtection ChoisirArticlesProtection(ISourceProtection& ASource, const std::vector<uint32_t>& AArticles,
                                                      bool APourCours);

class TEtatProtection
{
public:
    explicit TEtatProtection(ISourceProtection& ASource);

    // ---- given before Initialiser
    std::vector<uint32_t> ArticlesTraites;
    bool SurRessource = false;
    bool SurParamModeleCours = false;
    bool DepuisCreation = false; // opened from the course creation form
    bool SeulementUser = false;
    uint32_t NoProprietaireForce = 0; // an owner (users file) imposed by the caller
    // The lines the borrower keeps (may be null or empty): shown in place of fresh ones.
    const TXiPointeurAffichageUtilisateurOuGroupe* LignesEmpruntees = nullptr;

    // The initial values, the owner box and the lines, as the dialog shows them.
    void Initialiser();

    // ---- state
    TypeValeurMultiple ValInitProtege = TypeValeurMultiple::VMIndeterminee;
    TypeGenreOperation OperationProtege = TypeGenreOperation::GORien;
    uint32_t NoUtilisateurInit = 0;
    std::vector<uint32_t> ListeProprietairesInit; // ranks in the users table
    uint32_t RangProprietaire = 0;
    std::vector<QString> ProprietairesPossibles; // the owner box's items
    QString TexteProprietaire;                   // the owner box's text
    TypeEtatCaseProtection EtatCase = TypeEtatCaseProtection::Cochee;
    bool FNonModifie = false;
    QString NomProprietaire; // the owner chosen, for a borrower
    TXiPointeurAffichageUtilisateurOuGroupe Table;

    bool EstModeEmprunte() const { return SurParamModeleCours || DepuisCreation; }
    // The owner box reacts only for an administrator of the profile.
    bool ProprietaireModifiable() const;
    // The check box reacts unless the user may only look or a borrower opened the dialog.
    bool CaseModifiable() const { return !SeulementUser && !EstModeEmprunte(); }

    // ---- the lines
    int32_t EtatAcces(uint32_t ALigne) const;
    TypeMarqueLigne Marque(uint32_t ALigne) const;
    bool EstLigneProprietaire(uint32_t ALigne) const;
    bool NomEnGras(uint32_t ALigne) const { return EstLigneGroupe(Table.Ligne(ALigne)) || EstLigneProprietaire(ALigne); }
    bool NomsActifs() const { return !SeulementUser && EtatCase != TypeEtatCaseProtection::Decochee; }
    QString NomLigne(uint32_t ALigne) const;

    // ---- what the planner does
    // A click on a line (ignored while the box is unchecked); true when the line changed.
    bool BasculerLigne(uint32_t ALigne);
    // The check box took AEtat; true when the users panel shows.
    bool ProtectionChange(TypeEtatCaseProtection AEtat);
    void DecocherTousLesUtilisateursEtGroupes();
    void CocherToutLesUtilisateursDuGroupe();
    void ComboBoxProprietaireChange(const QString& ATexte);
    void ValiderModification();
    // "Valider": nothing when nothing changed on one room; a borrower receives the lines (into
    // ALignesEmprunteur) and the owner's name; otherwise every article shown the connected user
    // may change gets its protection, owner and authorisations through AModifications. A change
    // refused does not stop the others; the answer names how many were refused and the first
    // reason, for the dialog to tell.
    TStatut Valider(IModificationsProtection& AModifications,
                    Possede<TXiPointeurAffichageUtilisateurOuGroupe>* ALignesEmprunteur = nullptr);

private:
    void CalculerDrapeaux();
    uint32_t LigneGroupeDe(uint32_t ALigne) const;
    const TypeUtilisateurProtection* UtilisateurDeRang(uint32_t ARang) const;
    QString NomUtilisateurInit() const;
    void ValiderArticle(IModificationsProtection& AModifications, uint32_t AArticle,
                        std::vector<uint32_t> (&ASallesAAjouter)[2], std::vector<uint32_t> (&ASallesAEnlever)[2],
                        TBilanRefus& ARefus);

    ISourceProtection& FSource;
    std::vector<TypeUtilisateurProtection> FUtilisateurs;
    std::vector<TypeGroupeProtection> FGroupes;
};

} // namespace orv
