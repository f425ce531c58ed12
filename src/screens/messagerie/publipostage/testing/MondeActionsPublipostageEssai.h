#pragma once
// For tests: what the mail-merge actions and runs read of the program, held in memory: the base
// handed in, a fake data source (TSourceEssai), the session's mode, the current list kind and
// display path (work group, tab, display), the components and parents settings, the working
// weeks, the students' absences and the courses' resources, the groups' checks, and the label
// dialog that records the runs it was handed (their source entries).
//
//   test::TMondeActionsPublipostageEssai M(base);
//   M.Genre = TypeGenreListe::GL_Professeur;
//   M.S.L.Lignes[TypeListeImp::Professeurs] = {{101, 1}};

#include "mail/donnees/testing/SourceDonneesPublipostageEssai.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "screens/messagerie/publipostage/MondeActionsPublipostage.h"

#include <array>
#include <map>

namespace orv::test {

class TMondeActionsPublipostageEssai : public IMondeActionsPublipostage
{
public:
    explicit TMondeActionsPublipostageEssai(TBaseXiOV* ABase) : FBase(ABase) {}

    TBaseXiOV* BasePublipostage() override { return FBase; }
    ISourceDonneesPublipostage& Source() override { return S; }
    bool ModeConsultation() override { return Consultation; }
    TypeGenreListe GenreListeCourante() override { return Genre; }
    QString IdentifiantNiveau(int32_t ANiveau) override
    {
        return ANiveau >= 0 && ANiveau < 3 ? Chemin[size_t(ANiveau)] : QString();
    }
    bool AvecComposantes(TypeGenreListe) override { return Composantes; }
    bool ResponsablesAffiches() override { return Responsables; }
    TypeDomaine SemainesTravail() override { return Semaines; }
    std::vector<uint32_t> AbsencesEleve(uint32_t AEleve, const TypeDomaine&) override { return Absences[AEleve]; }
    bool GestionParEleves() override { return ParEleves; }
    uint32_t NombreEleves() override { return Eleves; }
    std::vector<uint32_t> RessourcesCours(uint32_t ACours, const TypeDomaine&) override { return Cours[ACours]; }
    bool RessourcesAvecIntervenants() override { return AvecIntervenants; }
    bool SalleAvecEmail() override { return SalleEmail; }
    bool OuvrirImpressionEtiquettes(TInfosPublipostage& AInfos) override
    {
        SourcesEtiquettes.push_back(AInfos.NombreAffichagesSource());
        return true;
    }

    TSourceEssai S;
    bool Consultation = false;
    TypeGenreListe Genre = TypeGenreListe::GL_Professeur;
    std::array<QString, 3> Chemin{QStringLiteral("PLANNINGS"), QStringLiteral("PROFESSEURS"), QStringLiteral("LISTE")};
    bool Composantes = false;
    bool Responsables = false;
    TypeDomaine Semaines;
    std::map<uint32_t, std::vector<uint32_t>> Absences, Cours;
    bool ParEleves = true;
    uint32_t Eleves = 1;
    bool AvecIntervenants = false;
    bool SalleEmail = false;
    // The number of source entries of each run handed to the label dialog.
    std::vector<int> SourcesEtiquettes;

private:
    TBaseXiOV* FBase;
};

} // namespace orv::test
