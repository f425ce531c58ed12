#pragma once
// The texts of teachers: the name according to the display parameters (code, civility, name in
// capitals, first name or its initials), sorted lists of them, the name in a name mode, the
// address pieces of letters and the connection password, masked or not.
//
//   visu.GetNomEnseignantSelonParametres(n, {PAI_Code, PAI_Nom, PAI_Prenom, PAI_InitialeDuPrenom},
//                                        " - ");   // "LEF - Lefort C.-A."

#include "data/basexi/BaseXi.h"
#include "timetable/visu/ParametresAffichage.h"
#include "timetable/visu/TextesVisu.h"
#include "timetable/visu/RequetesVisuIndividuMessage.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TXiCivilite;
class TXiLieu;
class TXiPays;
class TXiRessource;
struct TypeAdresse;
struct TypeRessource;

class TRequetesVisuProfesseur : public TRequetesVisu, public virtual IRequetesVisuIndividuMessage
{
public:
    ORV_INTERFACES(TRequetesVisu, IRequetesVisuIndividuMessage)

    TRequetesVisuProfesseur(TXiRessource* AXiRessource, TXiCivilite* AXiCivilite, TXiLieu* AXiLieu, TXiPays* AXiPays);

    QString GetNomEnseignantSelonParametres(uint32_t ANumero, const TypeParametresAffichage& AParametres,
                                            const QString& ASeparateur) const;
    // By code when ParamsTri holds CT_Code, else by name.
    QString StrNomEnseignantSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                            const TypeParametresAffichage& AParametres,
                                            const TypeParamsChampTri& AParamsTri, const QString& ASeparateur) const;
    QString StrNomEtPrenom(const TypeRessource& AProfesseur, TypeModeNomEtPrenom AModeNomEtPrenom) const;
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
    QString StrMotDePasse(uint32_t ANumero, bool AAvecMasque) const;

protected:
    QString StrCiviliteDeNumero(uint32_t ANumero) const;
    QString StrLieuDeNumero(uint32_t ANumero) const;
    QString StrPaysDeNumero(uint32_t ANumero) const;

private:
    // The teacher's article, or nothing.
    const TypeRessource* Professeur(uint32_t ANumero) const;
    const TypeAdresse* Adresse(uint32_t ANumero) const;

    TXiRessource* FXiRessource;
    TXiCivilite* FXiCivilite;
    TXiLieu* FXiLieu;
    TXiPays* FXiPays;
};

} // namespace orv
