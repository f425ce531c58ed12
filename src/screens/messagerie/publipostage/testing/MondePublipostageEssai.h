#pragma once
// For tests: the world of the letters' mail-merge dialog over templates held in memory (those
// in Illisibles cannot be read), a host fake, an output that keeps every request and answers as
// scripted (Faite, and for each recipient a letter that went out unless its name is in
// NonEnvoyes; when the output failed, only those in PartisMalgreEchec went out), and the archive, absence counters, labels and e-mail options recorded.
//
//   test::TMondePublipostageEssai M;
//   M.Modeles = {{1, "Convocation", GIM_Enseignant, CM_Divers, true, 1}};
//   M.Faite = false;                    // a preview cancelled
//
// Calls go to Journal after the host's entries: "Sortie:<apercu>:<n>", "Lettre:<name>",
// "Compteur:<absence>", "Etiquettes:<n>", "OptionsEmail".

#include "mail/publipostage/Destinataire.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "mail/donnees/InfosPublipostageOV.h"
#include "screens/messagerie/publipostage/MondePublipostage.h"
#include "screens/testing/HoteEcranEssai.h"

#include <map>
#include <set>
#include <vector>

namespace orv::test {

class TMondePublipostageEssai : public THoteEcranEssai<IMondePublipostage>
{
public:
    std::vector<TModeleCourrierPublipostage> ModelesCourrier() override { return Modeles; }
    bool ModeleLisible(uint32_t ANumero) override { return Illisibles.count(ANumero) == 0; }
    bool DroitImpression() override { return Droit; }
    bool AvecEtiquettes() override { return Etiquettes; }
    void DefinirAvecEtiquettes(bool AValeur) override { Etiquettes = AValeur; }
    bool CibleEmailDisponible() override { return true; }
    bool CiblePdfDisponible() override { return true; }
    bool ChoisirOptionsEmail(TOptionsEmailPublipostage& AOptions) override
    {
        Journal << QStringLiteral("OptionsEmail");
        OptionsDemandees = AOptions;
        if (ModeEmail)
            AOptions.Mode = *ModeEmail;
        return OptionsEmailAcceptees;
    }
    TResultatSortiePublipostage SortirCourriers(const TSortiePublipostage& ASortie) override
    {
        TInfosPublipostage& run = *ASortie.Publipostage;
        Journal << QStringLiteral("Sortie:%1:%2").arg(ASortie.Apercu).arg(run.NombreDestinataires());
        Sorties.push_back(ASortie);
        NomsSortis.clear();
        TResultatSortiePublipostage r;
        r.Faite = Faite;
        for (int i = 0; i < run.NombreDestinataires(); ++i) {
            TDestinataire* d = run.Destinataire(i);
            NomsSortis << d->Nom();
            const bool envoyee = Faite ? !NonEnvoyes.contains(d->Nom()) : PartisMalgreEchec.contains(d->Nom());
            r.Lettres.push_back({d, QByteArray("lettre ") + d->Nom().toUtf8(), envoyee});
        }
        return r;
    }
    QString NomFichierArchive(TypeGenreIndividuMessage AGenre) override
    {
        return QStringLiteral("{%1}.AC%2").arg(++NumeroArchive).arg(int(AGenre));
    }
    TStatut EnregistrerLettreEnvoyee(const TLettreEnvoyeePublipostage& ALettre) override
    {
        Journal << QStringLiteral("Lettre:%1").arg(ALettre.NomDestinataire);
        Archives.push_back(ALettre);
        return TStatut::Succes();
    }
    TStatut IncrementerCompteurLettresAbsence(uint32_t AAbsence) override
    {
        Journal << QStringLiteral("Compteur:%1").arg(AAbsence);
        ++Compteurs[AAbsence];
        return TStatut::Succes();
    }
    void ImprimerEtiquettes(const std::vector<TPersonneEtiquette>& APersonnes) override
    {
        Journal << QStringLiteral("Etiquettes:%1").arg(APersonnes.size());
        Etiquettees = APersonnes;
    }
    void ConfigurerEtiquettes() override { Journal << QStringLiteral("ConfigurerEtiquettes"); }
    QString IdentifiantAffichage(int32_t ANiveau) override { return ANiveau == 1 ? Onglet : Affichage; }

    std::vector<TModeleCourrierPublipostage> Modeles;
    std::set<uint32_t> Illisibles;
    bool Droit = true;
    bool Etiquettes = false;
    bool Faite = true;
    QStringList NonEnvoyes;
    QStringList PartisMalgreEchec;
    bool OptionsEmailAcceptees = true;
    std::optional<TypeModeEmail> ModeEmail;
    QString Onglet = QStringLiteral("PROFESSEURS");
    QString Affichage = QStringLiteral("LISTE");

    TOptionsEmailPublipostage OptionsDemandees;
    std::vector<TSortiePublipostage> Sorties;
    QStringList NomsSortis;
    std::vector<TLettreEnvoyeePublipostage> Archives;
    std::map<uint32_t, int> Compteurs;
    std::vector<TPersonneEtiquette> Etiquettees;
    int NumeroArchive = 0;
};

} // namespace orv::test
