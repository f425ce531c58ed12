#pragma once
// Test helpers of the stored parameter blocks: an in-memory base holding the nine parameter
// blocks of a timetable base, and a database object that declares their stored blocks and
// writes them through the parameter section of the timetable base.
//
//   TBaseParametresEssai b;                       // both sides, blocks initialised
//   b.Ecrire(version);                            // the section's bytes
//   b2.Lire(octets);                              // read back

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetBaseTrans.h"
#include "data/base/NetParametresBase.h"
#include "data/basexi/BaseXi.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Encodage.h"
#include "platform/rtl/Possede.h"
#include "storage/parametres/NetFichierParametresOV.h"
#include "storage/parametres/NetParametresOV.h"
#include "storage/parametres/NetParametresParametresTaches.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "timetable/parametres/ParametresSite.h"

#include <QByteArray>

#include <memory>

namespace orv::test {

// A fixed moment (Monday 2 September 2024, 10:00) for the blocks that read the clock.
inline TDateTime MomentEssaiParametres()
{
    return TDateTime(EncodeDate(2024, 9, 2).Valeur() + 10.0 / 24.0);
}

class TBaseXiParametresEssai : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;

    TBlocsParametresOV Blocs;

protected:
    void InstancierParametresBase() override
    {
        auto temps = Creer<TParametresTemps>();
        temps->SetHorloge(&MomentEssaiParametres);
        Blocs.Temps = static_cast<TParametresTemps*>(AjouterParametresBase(std::move(temps)));
        Blocs.LibelleHeure = static_cast<TParametresLibelleHeure*>(
            AjouterParametresBase(Creer<TParametresLibelleHeure>(Blocs.Temps)));
        Blocs.DemiPension = static_cast<TParametresDemiPension*>(
            AjouterParametresBase(Creer<TParametresDemiPension>(Blocs.Temps, Blocs.LibelleHeure)));
        auto taches = Creer<TParametresParametresTaches>();
        taches->SetHorloge(&MomentEssaiParametres);
        Blocs.ParametresTaches = static_cast<TParametresParametresTaches*>(AjouterParametresBase(std::move(taches)));
        Blocs.Configuration =
            static_cast<TParametresConfiguration*>(AjouterParametresBase(Creer<TParametresConfiguration>()));
        Blocs.Site = static_cast<TParametresSite*>(AjouterParametresBase(Creer<TParametresSite>(Blocs.Temps)));
        Blocs.StatutProfesseur =
            static_cast<TParametresStatutProfesseur*>(AjouterParametresBase(Creer<TParametresStatutProfesseur>()));
        Blocs.EtablissementEntete =
            static_cast<TParametresEtablissementEntete*>(AjouterParametresBase(Creer<TParametresEtablissementEntete>()));
        Blocs.ModificationTraduction = static_cast<TParametresModificationTraduction*>(
            AjouterParametresBase(Creer<TParametresModificationTraduction>()));
    }
    // The parameter blocks only.
    void InstancierTables() override {}
};

class TNetBaseParametresEssai : public TNetBaseTrans
{
public:
    using TNetBaseTrans::TNetBaseTrans;

    TypeVersion GetVersionEcriture() override { return FVersionEcriture; }
    void DeclarerNetDonneesParametres() override
    {
        auto* baseXi = static_cast<TBaseXiParametresEssai*>(BaseXi());
        DeclarerNetDonnee(GetNetFichier(0)->GetSuffixe(), CreerNetDonneeParametresOV(this, baseXi->Blocs));
    }

    TypeVersion FVersionEcriture = VersionCouranteParametres();
};

// Both sides of a base at the current version, every block at its defaults.
class TBaseParametresEssai
{
public:
    TBaseParametresEssai()
    {
        BaseXi = TBaseXi::CreerBase<TBaseXiParametresEssai>(0u);
        Net = Creer<TNetBaseParametresEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr,
                                             &TNetFichierParametresOV::Fabrique);
        Net->SetVersion(VersionCouranteParametres(), false);
        Net->SetNomBase(QStringLiteral("/Bases/Lycee.orv"), true);
        InitialiserParametresBase(Blocs(), false);
    }
    ~TBaseParametresEssai()
    {
        Net.reset();
        BaseXi.reset();
    }

    const TBlocsParametresOV& Blocs() const { return BaseXi->Blocs; }

    // The section written in the layout of AVersion.
    QByteArray Ecrire(const TypeVersion& AVersion)
    {
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        EcrireParametresBase(&f, Net.get(), AVersion);
        return flux.Donnees();
    }
    // Reads a section; answers the bytes left after it.
    int64_t Lire(const QByteArray& AOctets)
    {
        TMemoryStream flux(AOctets);
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        LireParametresBase(&f, Net.get());
        return flux.GetSize() - flux.GetPosition();
    }

    Possede<TBaseXiParametresEssai> BaseXi;
    Possede<TNetBaseParametresEssai> Net;
};

} // namespace orv::test
