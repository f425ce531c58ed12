#pragma once
// The course-list columns over the program's column catalogue: TCatalogueColonnesCours answers
// ICatalogueColonnesCours from a TCatalogueColonnes (the user's stored arrangement included), and
// TListeColonnesCoursCatalogue answers IListeColonnesCours from a list control as the catalogue
// sees it (the skinned list's TListeSkinneeCatalogue), so that the course lists set their columns
// exactly like every other list.
//
//   TCatalogueColonnesCours catalogue(*CatalogueColonnes(net));
//   TListeSkinneeCatalogue controle(listeCours);
//   TListeColonnesCoursCatalogue liste(controle);
//   TContexteColonnesCours contexte{&catalogue, &liste, &tri, &reparation, droitEnseignants, classe};
//   AppliquerColonnesListeCours(contexte, TypeEnumereListe::ListeAffichageCours, false);
//
// Both adapters hold references: the catalogue and the control outlive them.
// Threads: the user-interface thread only.

#include "editing/placement/ColonnesListeCours.h"

namespace orv {

class TCatalogueColonnes;
class IListeColonnesCatalogue;

class TCatalogueColonnesCours : public ICatalogueColonnesCours
{
public:
    explicit TCatalogueColonnesCours(TCatalogueColonnes& ACatalogue) : FCatalogue(ACatalogue) {}

    // The entries of the list kind in rank order (the order the list shows them in).
    std::vector<TypeInfosColonne> Entrees(TypeEnumereListe AListe) override;
    // Saves the entry through the catalogue's current entry; an entry the catalogue lacks is
    // not created.
    void Ecrire(const TypeInfosColonne& AInfos) override;
    bool EstVisible(TypeEnumereListe AListe, const QString& ANomColonne) override;

private:
    TCatalogueColonnes& FCatalogue;
};

class TListeColonnesCoursCatalogue : public IListeColonnesCours
{
public:
    explicit TListeColonnesCoursCatalogue(IListeColonnesCatalogue& AListe) : FListe(AListe) {}

    void DefinirVisible(bool AVisible) override;
    bool AColonne(const QString& ANomColonne) override;
    // Width, position (the catalogue rank), then the allowed, shown and editable states.
    void DefinirColonne(const QString& ANomColonne, uint32_t ALargeur, uint32_t ARang, bool AAutorisee,
                        bool AVisible, bool AEditable) override;
    // The control sorts on the first of the two columns.
    void DefinirLibellesTri(const QString& ATri1, const QString& ATri2) override;

private:
    IListeColonnesCatalogue& FListe;
};

} // namespace orv
