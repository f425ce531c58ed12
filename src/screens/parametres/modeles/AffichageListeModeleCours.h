#pragma once
// TAffichageListeModeleCours: the rows of the course template list, one per template the user's
// data filtering lets through, sorted by name (French collation, case ignored): the name, the
// user's eye, the owner's name and his group's, and whether the connected user may apply the
// template (a template he may not is drawn grey, its name's hint saying why). Rows are complete
// as soon as they are made. Ranks are 1-based positions in the name order.
//
//   TAffichageListeModeleCours table(contexte);
//   table.Initialiser(false);
//   const uint32_t modele = table.NumeroDuRang(1);
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

enum class TypeColonneModeleCours : uint8_t { ColModNom, ColModOeil, ColModProprietaire, ColModProfil };
inline constexpr int32_t NombreColonnesModeleCours = 4;
// "Nom", "Oeil", "Proprietaire", "Profil": the columns' names in the list.
const char* NomColonneModeleCours(TypeColonneModeleCours AColonne);

struct TypeAffichageListeModeleCours : TypeLigneAffichage
{
    QString Nom;
    QByteArray CleNom;
    QString Proprietaire;
    QString Profil;
    bool EstVisible = false;
    bool Accessible = true;
};

// What the rows are made from: the base's templates and user copies, the user's visibility of a
// template, whether it passes his data filtering, whether he may apply it, and the hint of a
// template he may not apply.
struct TContexteListeModeleCours
{
    TBaseXiOV& Base;
    std::function<bool(uint32_t)> EstVisible;
    std::function<bool(uint32_t)> VisibleSelonFiltrage;
    std::function<bool(uint32_t)> Accessible;
    QString HintSansDroit;
};

class TAffichageListeModeleCours
    : public TAffichageLignes<TypeAffichageListeModeleCours, TypeColonneModeleCours>
{
public:
    // AContexte outlives the table.
    explicit TAffichageListeModeleCours(const TContexteListeModeleCours& AContexte);

    // The numbers of the selected templates, increasing.
    std::vector<uint32_t> GetModelesCoursSelectionnes() const { return GetNumerosSelectionnes(); }
    void SetSelectionSelonModelesCours(const std::vector<uint32_t>& AModeles) { SetSelectionSelonNumeros(AModeles); }

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;
    bool InitialiserLigne(uint32_t ANumero, TypeAffichageListeModeleCours& ALigne) override;
    void InitialiserValeurNecessairePourColTri(TypeAffichageListeModeleCours&, TypeColonneModeleCours) override {}
    void InitialiserValeursNecessairesPourAffichage(TypeAffichageListeModeleCours&, TypeColonneModeleCours) override {}
    int32_t CompareIndexTriSelonColonne(const TypeAffichageListeModeleCours& A, const TypeAffichageListeModeleCours& B,
                                        TypeColonneModeleCours AColonne) const override;
    bool ColonneDeNom(const QString& ANom, TypeColonneModeleCours& AColonne) const override;
    QString TexteColonne(const TypeAffichageListeModeleCours& ALigne, TypeColonneModeleCours AColonne) const override;
    bool MasqueRecherche(const QString& ATexte, TypeColonneModeleCours AColonne,
                         TypeAffichageListeModeleCours& AMasque) const override;

private:
    const TContexteListeModeleCours& FContexte;
};

} // namespace orv
