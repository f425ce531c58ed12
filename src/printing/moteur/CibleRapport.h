#pragma once
// Where a report's pages go: a target (TCibleRapport) answers every device-dependent question of
// the report (the unit converter, each new page and its canvas, the paper and page sizes, the
// orientation) and delivers the pages (Lancer): printing them, showing them, writing files. It
// owns its options and the documents the pages are split into. The print dialogs keep one target
// of each kind in a TListeCibleRapport, which persists their options, and set the chosen one on
// the report.
//
//   TListeCibleRapport cibles;
//   cibles.AjouterCible(FairePossede<TCibleRapportPDF>(rapport), TypeCibleRapport::impCiblePDF);
//   rapport.SetCibleRapport(cibles.GetCible(TypeCibleRapport::impCiblePDF), TypeCibleRapport::impCiblePDF);
//   rapport.Lancer();
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/plateforme/Imprimantes.h"

#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace orv {

class TCanevasImp;
class TConvertisseurUnitesImp;
class TListeDocuments;
class TOptionsCible;
class TPageEnregistree;
class TProprietes;
class TRapport;

// The kinds of targets; their order is persisted through the keys of TListeCibleRapport.
enum class TypeCibleRapport : uint8_t
{
    impCibleAucune,
    impCibleImprimante,
    impCibleMail,
    impCiblePDF,
    impCibleICAL,
    impCiblePublication,
};

// A new page of a target and the canvas that records it (the canvas draws on the page: it goes
// first).
struct TPageEtCanevas
{
    Possede<TPageEnregistree> Page;
    Possede<TCanevasImp> Canevas;
};

class TCibleRapport
{
public:
    // On the report (not owned), with its options; the document list starts empty.
    TCibleRapport(TRapport& ARapport, Possede<TOptionsCible> AOptions);
    virtual ~TCibleRapport();
    TCibleRapport(const TCibleRapport&) = delete;
    TCibleRapport& operator=(const TCibleRapport&) = delete;

    TRapport& Rapport() const { return FRapport; }
    TOptionsCible& Options() const { return *FOptions; }
    TListeDocuments& ListeDocuments() const { return *FListeDocuments; }

    // The physical paper in device pixels; a target with a printable area also stores it in the
    // report's TaillePage (nothing: (0, 0)).
    virtual QSize DonnerTaillePapier();
    // The device back as it was before the job (nothing).
    virtual void RestaurerModeImprimante();
    // The whole printable page in device pixels ((0, 0)).
    virtual QSize DonnerTaillePage();
    // A finished page joins the document the report's current printable names for it, with the
    // report's current orientation.
    virtual void AjouterPageAuDocument(int32_t ANumeroPage);
    // The options' keys, straight from and into the given tree.
    virtual void LireOptions(const TProprietes& AProprietes);
    virtual void EcrireOptions(TProprietes& AProprietes) const;
    // The unit converter of this target's device (the screen's).
    virtual Possede<TConvertisseurUnitesImp> CreerConvertisseur();
    // A new empty page and its canvas; nothing for a target without pages, on which a report
    // cannot generate.
    virtual TPageEtCanevas CreerMetafileEtCanvas();
    // Reads the device's current settings into the options; true when they differed (false).
    virtual bool LireConfigurationCible();
    // Applies the options to the device and the paper size to the report (nothing).
    virtual void ConfigurerCible();
    // Switches the device to an orientation (nothing).
    virtual void OrienterCible(TPrinterOrientation AOrientation);
    // Prepares a preview: the report's pages are generated.
    virtual void LancerApercu();
    // Releases a preview: the report's pages are released.
    virtual void LibererApercu();
    // Delivers the report; true when the delivery was carried out.
    virtual bool Lancer() = 0;

private:
    TRapport& FRapport;
    Possede<TOptionsCible> FOptions;
    Possede<TListeDocuments> FListeDocuments;
};

// One target of each kind that delivers (printer, e-mail, PDF, iCalendar, publication), owned.
class TListeCibleRapport
{
public:
    TListeCibleRapport();
    ~TListeCibleRapport();
    TListeCibleRapport(const TListeCibleRapport&) = delete;
    TListeCibleRapport& operator=(const TListeCibleRapport&) = delete;

    // Frees every target.
    void Vider();
    // Holds the target for its kind, freeing the one held before; a kind without a slot
    // (impCibleAucune) raises EArgumentException.
    TCibleRapport& AjouterCible(Possede<TCibleRapport> ACible, TypeCibleRapport ATypeCible);
    // The target of that kind, null when there is none and for impCibleAucune.
    TCibleRapport* GetCible(TypeCibleRapport ATypeCible) const;
    // Each held target whose key the tree holds reads its options from that sub-tree; the others
    // keep theirs.
    void LireOptions(const TProprietes& AProps);
    // Each held target writes its options under its key.
    void EcrireOptions(TProprietes& AProps) const;

    // The persisted key of a kind's options, empty for impCibleAucune.
    static QString CleOptions(TypeCibleRapport ATypeCible);

private:
    static constexpr int NombreEmplacements = 5;
    std::array<Possede<TCibleRapport>, NombreEmplacements> FCibles;
};

} // namespace orv
