#pragma once
// TInfoColonneOVListeSMS: one column of the SMS-template list (label, recipient kind or default
// mark). It draws a kind's title across its line in bold on the skin's second medium colour and
// a category's title on its clear colour, the label, the recipient kind (an absence template's
// kind as "Etudiant (absence)" or "Parent (absence)") and the default tick; it creates a
// template from the creation row (its label typed, its kind and category picked), renames one
// from its label cell (a label another template of its kind and category has is refused with
// "Ce nom est déjà dans la liste.") and makes one the default of its group. It serves the
// template list and the SMS dialog's list alike: the templates and the host are handed in apart.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVListeSMS>(table, liste, monde, monde,
//                        TypeColonneCourrier::ColCourrierLibelle, infos, 230, droit, apres));
//
// Threads: the user-interface thread only.

#include "domain/messages/EnumerationsMessages.h"
#include "screens/messagerie/modeles/ColonnesCourrier.h"
#include "screens/messagerie/modeles/InfoColonneOVModeleMessage.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv {

class TSXSkinListe;
class TTableAffSMSTypeOV;
struct IHoteEcran;
struct IModelesSMS;
struct TypeAffSMSType;

// Longest label an SMS template takes.
inline constexpr int32_t LongueurMaxLibelleSMSType = 20;

// The choices of a new template's recipient: for each kind shown, its text, then for students
// and parents their absence text; each with its (kind, category).
struct TypeChoixGenreSMS
{
    QString Texte;
    TypeGenreIndividuMessage Genre;
    TypeCategorieMessage Categorie;
};
std::vector<TypeChoixGenreSMS> ChoixGenresSMS(const TypeGenresIndividuMessage& AGenres);

class TInfoColonneOVListeSMS : public TInfoColonneOVModeleMessage
{
public:
    // AApresEdition: the template an edit made or changed (the screen rebuilds and selects it).
    // The four references outlive the column.
    TInfoColonneOVListeSMS(TTableAffSMSTypeOV& ATable, TSXSkinListe& AListe, IModelesSMS& AModeles, IHoteEcran& AHote,
                           TypeColonneCourrier AGenre, const TypeInfosColonne& AInfos, int32_t ALargeur, bool AEditable,
                           std::function<void(int32_t AGenre, uint32_t ANumero)> AApresEdition);

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    // A new template from the creation row; its number, 0 when none was made (a refusal told).
    uint32_t Creer(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    // The template made the single default of its group; false when it already was or failed.
    bool RendreParDefaut(uint32_t ANumero);

private:
    bool LigneDuRang(int32_t ARow, TypeAffSMSType& ALigne) const;
    // Another template of that kind and category already has the label.
    bool LibellePris(int32_t AGenre, int32_t ACategorie, const QString& ALibelle, uint32_t ASauf);
    void Refuser();

    TTableAffSMSTypeOV& FTable;
    TSXSkinListe& FListe;
    IModelesSMS& FModeles;
    IHoteEcran& FHote;
    std::function<void(int32_t, uint32_t)> FApresEdition;
    // The label being created, shown in the creation cell while the kind is picked.
    QString FLibelleEnCreation;
};

} // namespace orv
