#pragma once
// The texts of students: the name according to the display parameters or in a name mode, the
// address and birth pieces of letters, the password, the entry and exit dates in a promotion,
// the list of the student's promotions and the user profile that owns the student.

#include "data/basexi/BaseXi.h"
#include "platform/rtl/DateTime.h"
#include "timetable/visu/ParametresAffichage.h"
#include "timetable/visu/RequetesVisuIndividuMessage.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TParametresTemps;
class TRequetesEleves;
class TRequetesElevesCours;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;
class TRequetesVisuRessources;
class TXiCivilite;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiEleve;
class TXiLieu;
class TXiPays;
class TXiRelationRessourceEleve;
struct TypeAdresse;
struct TypeEleve;

class TRequetesVisuEleve : public TRequetesVisu, public virtual IRequetesVisuIndividuMessage
{
public:
    ORV_INTERFACES(TRequetesVisu, IRequetesVisuIndividuMessage)

    TRequetesVisuEleve(TXiEleve* AXiEleve, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                       TXiCivilite* AXiCivilite, TXiLieu* AXiLieu, TXiPays* AXiPays,
                       TXiCopieUtilisateur* AXiCopieUtilisateur, TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                       TRequetesVisuRessources* ARequetesVisuRessources, TRequetesVisuClasse* ARequetesVisuClasse,
                       TRequetesVisuGroupe* ARequetesVisuGroupe, TRequetesEleves* ARequetesEleves,
                       TRequetesElevesCours* ARequetesElevesCours, TParametresTemps* AParametresTemps);

    QString StrNom(uint32_t ANumeroEleve) const;
    // Civility and a blank, the name (in capitals when asked), a blank, the first name or its
    // initials; empty for a student that does not exist.
    QString GetNomEtudiantSelonParametres(uint32_t ANumero, const TypeParametresAffichage& AParametres) const;
    // The existing students among the numbers (duplicates kept) by surname, first name and date
    // of birth, as the student table's index of those fields orders them, the smaller number
    // first among equals; each student's sort key is built once.
    std::vector<uint32_t> TrierElevesParNomPrenomEtDateNaissance(const std::vector<uint32_t>& ANumeros) const;
    // By name, first name and date of birth; joined with ", ".
    QString StrNomElevesSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                        const TypeParametresAffichage& AParametres) const;
    QString StrNomEtPrenom(const TypeEleve& AEleve, TypeModeNomEtPrenom AModeNomEtPrenom) const;
    QString StrNomEtPrenom(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) const override;
    QString StrCivilite(uint32_t ANumero) const override;
    QString StrAdresse1(uint32_t ANumero) const override;
    QString StrAdresse2(uint32_t ANumero) const override;
    QString StrAdresse3(uint32_t ANumero) const override;
    QString StrAdresse4(uint32_t ANumero) const override;
    QString StrCodePostal(uint32_t ANumero) const override;
    QString StrVille(uint32_t ANumero) const override;
    QString StrDepartement(uint32_t ANumero) const override;
    QString StrPays(uint32_t ANumero) const override;
    QString StrLieuNaissance(uint32_t ANumeroEleve) const;
    QString StrNationalite(uint32_t ANumeroEleve) const;
    QString StrMotDePasse(uint32_t ANumero, bool AAvecMasque) const;
    // Short dates; empty when the date is 0.
    QString StrDateEntree(uint32_t ANumeroEleve, uint32_t ANumeroPromo, TDateTime ADateReference) const;
    QString StrDateSortie(uint32_t ANumeroEleve, uint32_t ANumeroPromo, TDateTime ADateReference) const;
    QString StrDerniereDateEntree(uint32_t ANumeroEleve, uint32_t ANumeroPromo) const;
    QString StrDerniereDateSortie(uint32_t ANumeroEleve, uint32_t ANumeroPromo) const;
    // The names of every class the student ever belonged to: "A, B et C" with AAvecET.
    QString StrDiplomesEleveNumero(uint32_t ANumeroEleve, bool AAvecET) const;
    // The classes (parts, options) in which the student is present at the date, sorted and
    // shown with the class texts joined by " - " pieces.
    QString StrClassesDeLEleveNumero(uint32_t ANumero, TDateTime ADate, const TypeParametresAffichage& AParamsAffichage,
                                     const TypeParamsChampTri& AParamsTri, TypeGenreAffichage AGenreAffichage) const;
    QString StrTDsDeLEleveNumero(uint32_t ANumero, TDateTime ADate, const TypeParametresAffichage& AParamsAffichage,
                                 const TypeParamsChampTri& AParamsTri, TypeGenreAffichage AGenreAffichage) const;
    QString StrOptionsDeLEleveNumero(uint32_t ANumero, TDateTime ADate, const TypeParametresAffichage& AParamsAffichage,
                                     const TypeParamsChampTri& AParamsTri, TypeGenreAffichage AGenreAffichage) const;
    // The same at the last working day of the last week of the weeks.
    QString StrClassesDeLEleveNumero(uint32_t ANumero, TypeDomaine ADomaine,
                                     const TypeParametresAffichage& AParamsAffichage,
                                     const TypeParamsChampTri& AParamsTri, TypeGenreAffichage AGenreAffichage) const;
    QString StrTDsDeLEleveNumero(uint32_t ANumero, TypeDomaine ADomaine, const TypeParametresAffichage& AParamsAffichage,
                                 const TypeParamsChampTri& AParamsTri, TypeGenreAffichage AGenreAffichage) const;
    QString StrOptionsDeLEleveNumero(uint32_t ANumero, TypeDomaine ADomaine,
                                     const TypeParametresAffichage& AParamsAffichage,
                                     const TypeParamsChampTri& AParamsTri, TypeGenreAffichage AGenreAffichage) const;
    // The groups of the student's classes and parts at the date (at the date of the weeks).
    QString StrGroupesDeLEleveNumero(uint32_t ANumero, TDateTime ADate, const TypeParametresAffichage& AParamsAffichage,
                                     const TypeParamsChampTri& AParamsTri) const;
    QString StrGroupesDeLEleveNumero(uint32_t ANumero, TypeDomaine ADomaine,
                                     const TypeParametresAffichage& AParamsAffichage,
                                     const TypeParamsChampTri& AParamsTri) const;
    // The minutes of the student's placed lessons over the weeks as hours and minutes ("12h30").
    QString StrVolumeHoraire(uint32_t ANumeroEleve, TypeDomaine ADomaine) const;
    // The name of the user group of the user owning the student (EExceptionArticleInexistant
    // for a student, user copy or group copy that does not exist).
    QString StrProfilUtilisateurDEleveNumero(uint32_t ANumero) const;

private:
    const TypeEleve* Eleve(uint32_t ANumero) const;
    const TypeAdresse* Adresse(uint32_t ANumero) const;
    // The last working day of the grid in the last week of the weeks.
    TDateTime DateDuDomaine(TypeDomaine ADomaine) const;
    // The promotions among AListe in which the student is present at the date, as text.
    QString StrPromotionsPresentes(uint32_t ANumero, const std::vector<uint32_t>& AListe, TDateTime ADate,
                                   const TypeParametresAffichage& AParamsAffichage,
                                   const TypeParamsChampTri& AParamsTri, TypeGenreAffichage AGenreAffichage) const;

    TXiEleve* FXiEleve;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiCivilite* FXiCivilite;
    TXiLieu* FXiLieu;
    TXiPays* FXiPays;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
    TRequetesVisuRessources* FRequetesVisuRessources;
    TRequetesVisuClasse* FRequetesVisuClasse;
    TRequetesVisuGroupe* FRequetesVisuGroupe;
    TRequetesEleves* FRequetesEleves;
    TRequetesElevesCours* FRequetesElevesCours;
    TParametresTemps* FParametresTemps;
};

} // namespace orv
