#pragma once
// The family chooser and the owner change in the program: the chooser's world over the base handed in
// (its families and sub-families, the classifications, the user's current family of a kind, the
// family service, the families page of the settings window, the waiting box and the message
// box), the request made from the current list's selection, and the owner change's world over
// the current list.
//
//   TMondeChoixFamilleProgramme monde(base);
//   if (OuvrirChoixFamille(nullptr, 0, 0, DemandeChoixFamilleListeCourante(base), monde)) ...
//
// Threads: the user-interface thread only.

#include "screens/parametres/familles/MondeChoixFamille.h"
#include "screens/parametres/familles/ProprietairesListeCourante.h"

namespace orv {

class TBaseXiOV;

struct TypeInfosEdition;

class TMondeChoixFamilleProgramme : public IMondeChoixFamille
{
public:
    // ABase outlives the world.
    explicit TMondeChoixFamilleProgramme(TBaseXiOV& ABase) : FBase(ABase) {}
    std::vector<TypeFamilleChoix> Familles(TypeGenreFamilles AGenre) override;
    bool EstClasse(TypeGenreFamilles AGenre, uint32_t AElement, uint32_t ASousFamille) override;
    uint32_t RangFamilleCourante(TypeGenreFamilles AGenre) override;
    TStatut Affecter(TypeGenreFamilles AGenre, const std::vector<uint32_t>& AElements,
                     const std::vector<uint32_t>& AVertes, const std::vector<uint32_t>& AGrises) override;
    void EditerFamilles() override;
    void AvecPatience(const QString& ATexte, const std::function<void()>& ATravail) override;
    void Informer(const QString& ATitre, const QString& ATexte) override;

    // The waiting box around a work, as the chooser shows it (no base read).
    static void AvecPatienceProgramme(const QString& ATexte, const std::function<void()>& ATravail);

private:
    TBaseXiOV& FBase;
};

// The chooser's request over the current list of ABase: its kind, its selected elements
// (the resources of the selected rows less those protected against the connected user, the
// courses that are not parent courses) and the name of its current element.
TDemandeChoixFamille DemandeChoixFamilleListeCourante(TBaseXiOV& ABase);

// The chooser over the current list's selection in ABase; nothing without a selection or in
// consultation mode. True when it was validated.
bool ChoisirFamillesListeCourante(TBaseXiOV& ABase);
// The same, placed beside the edited cell of the list the displays show for the current kind
// (the family cell of a resource list).
bool ChoisirFamillesListeCourante(TBaseXiOV& ABase, const TypeInfosEdition& AEdition);

// The owner change over the current list of the program: the owner dialog over the base's users,
// and the list sorted again by rebuilding its rows behind the waiting box.
class TMondeProprietairesListeProgramme : public IMondeProprietairesListe
{
public:
    // ABase, the open base, outlives the world.
    explicit TMondeProprietairesListeProgramme(TBaseXiOV& ABase) : FBase(ABase) {}
    TypeGenreListe GenreListeCourante() override;
    int32_t NombreSelectionnes(TypeGenreListe AGenre) override;
    bool ModeConsultation() override;
    void OuvrirProprietaire(TypeRessourceProprio AGenre) override;
    void Trier(TypeGenreListe AGenre) override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv
