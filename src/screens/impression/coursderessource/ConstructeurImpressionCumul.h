#pragma once
// TConstructeurImpressionCumul: the rows of the cumulated list of the courses of a resource.
// The courses-of-a-resource table is built again for the printed resources (each alone when
// one resource a page), the tree kept down to the depth asked, and each displayed line becomes
// a print row carrying the texts the display shows (resources, type or family, subject, second
// resources, rooms, durations, cursus); a resource's last page is filled with empty rows of its
// own. Student rows carry the student, so that each student makes a document of its own.
//
//   TConstructeurImpressionCumul c(options, GL_Professeur, nullptr, source);
//   c.OuvrirPointeurImpression();
//   c.ConstruireImpression(TypeCibleEmail::impCiblePourImpression, {durand, martin}, 40);
//
// Threads: the user-interface thread only.

#include "data/sql/Couleur.h"
#include "printing/plateforme/CouleursImpression.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"
#include "screens/impression/coursderessource/ConstructeurImpressionLignes.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"

#include <QString>

#include <functional>
#include <vector>

namespace orv {

class ICoursDeRessource;
class TOptionsCumul;
struct TypeAffichageCoursDeRessource;

struct TypeImpressionCumul
{
    uint32_t NumeroLigne = 0;
    uint32_t NombreSousLigne = 0;
    uint32_t NumeroPage = 0;
    TypeRessourceImp RessourceImp;
    uint32_t NumeroCumul = 0;
    TypeGenreLigneCours GenreLigne = TypeGenreLigneCours::Ligne_Vide;
    TypeEtatCours EtatCours = TypeEtatCours::EnEchec;
    TColor Color_Date = clBlack;
    TColor Color_TypeCours = clWhite;
    bool B_LibRess1ereDiff = false;
    bool B_HorsDecompteHoraire = false;
    bool B_ImgAnomalie = false;
    QString Str_NomRessource;
    QString Str_Ress1ere;
    QString Str_Ress2nde;
    QString Str_Salle;
    QString Str_Matiere;
    QString Str_TypeFamille;
    QString Str_CoursPlace;
    QString Str_CoursEtat;
    QString Str_CoursDuree;
    QString Str_CoursPond;
    QString Str_CoursTotal;
    QString Str_CurAppDuree;
    QString Str_CurAppEcart;
    QString Str_Diplome;
    QString Str_Groupe;
};

// Where the rows come from: the courses-of-a-resource table, the user's deployment, and the
// program's answers the table does not give.
struct TSourceCumul
{
    explicit TSourceCumul(ICoursDeRessource& ACours) : Cours(ACours) {}

    ICoursDeRessource& Cours;
    TypeDeploiementCoursDeRessource Deploiement = TypeDeploiementCoursDeRessource::TypologieDeCours;
    // Whether a teacher is mailed (or printed) for the build's filter; empty: every one.
    std::function<bool(uint32_t ARessource, TypeCibleEmail AFiltre)> RessourceRetenue;
    // The day and hour of a lesson; empty: its date.
    std::function<QString(const TypeAffichageCoursDeRessource&)> TextePlace;
    std::function<bool(TDateTime)> EstFerie;
    // The name a mailed document is headed with; empty: the line's resources text.
    std::function<QString(uint32_t ARessource)> NomRessource;
    // The groupings a displayed line concerns (for a teacher: its resources that are groupings;
    // for a grouping: its own when it is one), as ranks of the resources' name order; and a
    // grouping's text by its rank: its name, then " : " and its members. Empty: no components.
    std::function<std::vector<uint32_t>(uint32_t ALigne)> Composantes;
    std::function<QString(uint32_t ARang)> TexteComposante;
};

class TConstructeurImpressionCumul
    : public TConstructeurImpressionLignes<TypeImpressionCumul, std::vector<TypeImpressionCumul>>
{
public:
    // The options and the source outlive the constructor.
    TConstructeurImpressionCumul(const TOptionsCumul& AOptions, TypeGenreListe AGenreListe,
                                 const TOptionsEmailOV* AOptionsEmail, const TSourceCumul& ASource);

    uint32_t PositionDansPage() const override;
    void AjouterLignesVides(uint32_t ANombre) override;
    void ConstruireImpression(TypeCibleEmail AFiltre, const std::vector<uint32_t>& ARessourcesAImprimer,
                              uint32_t ANombreLignesParPage) override;
    // The rows freed, and the row being built emptied.
    void FermerPointeurImpression() override;
    TypeRessourceImp RessourcePageNumero(uint32_t ANumeroPage) const override;

    // One resource a page in the build that ran last (forced for a mailing).
    bool UneRessourceParPage() const { return FUneRessourceParPage; }

private:
    void ViderLigneCourante();
    void Construire(const std::vector<uint32_t>& ARessources, uint32_t AImprimee);
    // A block of ANombre rows that fits a page but not what is left of this one starts the next.
    void GarderBloc(uint32_t ANombre);

    const TOptionsCumul& FOptionsCumul;
    const TSourceCumul& FSource;
    TypeImpressionCumul FFenetre;
    bool FUneRessourceParPage = true;
};

} // namespace orv
