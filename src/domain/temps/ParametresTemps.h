#pragma once
// TParametresTemps: the time grid of a base's school year: the first date (the Monday of week
// 1; the year has 52 weeks), the working days, how many places (time slots) a day holds and over
// how many hours, the locked weeks, the automatic closing and the date of the last global update
// of sent SMS. A place is counted from 0 within one week over the working days: place p lies on
// the working day of index p / PlacesParJour, at index p % PlacesParJour within it.
//
// The grid is always valid: a day covers at least one hour and holds 1 to 144 places (the hour
// labels of a day hold 145 starts and 145 ends). A setter or a replayed command that would break
// this is refused. Code that divides by PlacesParHeure first checks PlacesParHeureValides.

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/NetException.h"
#include "domain/parametres/ParametresBaseOV.h"
#include "domain/temps/JoursOuvres.h"
#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <functional>
#include <memory>

namespace orv {

// A grid that the block refuses (hours or places per day out of range).
ORV_EXCEPTION_SERIALISABLE(EExceptionParametresTemps, EExceptionNet)

class TParametresTemps : public TParametresBaseOV
{
public:
    ORV_META_CLASSE_DECLAREE(TParametresTemps, TParametresBaseOV)

    enum : int32_t {
        cModifPremiereDate = 0,
        cModifDomaineVerrouillage = 1,
        cModifClotureAutomatique = 2,
        cModifDateMajSMS = 3,
        cModifPlacesParJour = 4,
        cModifHeuresParJour = 5,
    };
    static constexpr uint32_t PlacesParJourMax = 144;
    static constexpr uint32_t PlacesParHeureMax = 60;
    static QString ClePremiereDate() { return QStringLiteral("PREMDATE"); }

    // The current date and time; Now unless a test gives its own clock.
    using TypeHorloge = std::function<TDateTime()>;

    TParametresTemps();
    ~TParametresTemps() override;

    // A new base: the Monday of the current week, no locked week, no automatic closing, the SMS
    // date now, 20 places a day over 10 hours. The working days are left as they are.
    void Initialiser() override;
    // Replays a change: reads the unnamed parameter of the identifier's kind and calls its
    // setter; other identifiers are ignored. A grid the block refuses fails the reading
    // (EExceptionLectureFichier), the block unchanged.
    bool TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;
    void Assign(const TParametresBase& ASource) override;

    // Table "ORV_PARAM_BASES_TEMPS", one record.
    bool GetInfosStructure(TAssociationStringObject& AStructuresTable, TStructureTable* AInfos) override;
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement) override;

    // Raises EExceptionParametresTemps when the fields hold a grid the block refuses (a stored
    // block read from a damaged file): the stored layout checks what it has read.
    void VerifierGrille() const;

    // Derived values. PlacesParHeure is 0 for fields without hours (never set by the setters).
    uint32_t PlacesParHeure() const { return FHeuresParJour == 0 ? 0 : FPlacesParJour / FHeuresParJour; }
    // True when PlacesParHeure lies in 1..60, the only values a division by it may use.
    bool PlacesParHeureValides() const;
    uint32_t PlacesParSemaine() const;
    // Signed, so that an empty week gives -1 rather than a huge count.
    int32_t PlacesParSemaineMoins1() const { return int32_t(PlacesParSemaine()) - 1; }
    int32_t PlacesParJourMoins1() const { return int32_t(FPlacesParJour) - 1; }
    // The place of an unplaced course: one past the last place of the week.
    uint32_t NONPLACE() const { return PlacesParSemaine(); }
    // 32-bit words of a bit set over the places of a week; one more than needed when the week
    // holds a multiple of 32 places (128 places give 5).
    int32_t BitsetsParSemaineMoins1() const { return int32_t(PlacesParSemaine()) / 32; }
    int32_t BitsetsParSemaine() const { return BitsetsParSemaineMoins1() + 1; }
    // The Sunday of week 52.
    TDateTime DerniereDate() const { return TDateTime(FPremiereDate.Valeur() + 364.0); }
    // The last working day of week 52.
    TDateTime DerniereDateCorrecte() const;
    // Now, clamped to the year: the first date before it, DerniereDateCorrecte (at 00:00)
    // after it.
    TDateTime NowEntrePremiereEtDerniereDate() const;

    TDateTime PremiereDate() const { return FPremiereDate; }
    const TypeDomaine& DomaineVerrouillage() const { return FDomaineVerrouillage; }
    bool ClotureAutomatique() const { return FClotureAutomatique; }
    TDateTime DateMajSMS() const { return FDateMajSMS; }
    uint32_t PlacesParJour() const { return FPlacesParJour; }
    uint32_t HeuresParJour() const { return FHeuresParJour; }
    // The working days, changed through TJoursOuvres::SetValeur.
    TJoursOuvres& JoursOuvres() const { return *FJoursOuvres; }

    // Setters: nothing for the held value; otherwise back up, store, send the command (unless
    // handled locally). A new first date is published under "PREMDATE".
    void SetPremiereDate(TDateTime AValeur);
    void SetDomaineVerrouillage(const TypeDomaine& AValeur);
    void SetClotureAutomatique(bool AValeur);
    void SetDateMajSMS(TDateTime AValeur);
    // EExceptionParametresTemps for 0 or more than 144.
    void SetPlacesParJour(uint32_t AValeur);
    // EExceptionParametresTemps for 0.
    void SetHeuresParJour(uint32_t AValeur);

    void SetHorloge(TypeHorloge AHorloge) { FHorloge = std::move(AHorloge); }

    // Stored fields (the stored layout reads and writes them directly).
    TDateTime FPremiereDate;
    TypeDomaine FDomaineVerrouillage;
    bool FClotureAutomatique = false;
    Possede<TJoursOuvres> FJoursOuvres;
    TDateTime FDateMajSMS;
    uint32_t FPlacesParJour = 20;
    uint32_t FHeuresParJour = 10;

private:
    TDateTime Maintenant() const;

    TypeHorloge FHorloge;
};

} // namespace orv
