#pragma once
// The factory of the correspondences of one open base (`TGenerateurCorrespondance`); the
// edition's generator derives from it. The caller owns every object it returns.

#include "values/conteneurs/EnsembleCardinal.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TCorrespondanceBaseXML;
class TInfoBaseXML;

class TGenerateurCorrespondance
{
public:
    explicit TGenerateurCorrespondance(uint32_t AIBase) : FIBase(AIBase) {}
    virtual ~TGenerateurCorrespondance() = default;

    uint32_t IBase() const { return FIBase; }

    // The resource type the user picked and the resources of that type.
    virtual QString GType() const = 0;
    virtual EnsembleCardinal Res() const = 0;
    // Built from the user's choice; nothing when cancelled.
    virtual std::unique_ptr<TCorrespondanceBaseXML> GenererParGui(const QString& ATitle) = 0;
    virtual std::unique_ptr<TCorrespondanceBaseXML> GenererLectureNormale() = 0;
    virtual std::unique_ptr<TCorrespondanceBaseXML> GenererEcritureNormale() = 0;
    // Writing anonymised names.
    virtual std::unique_ptr<TCorrespondanceBaseXML> GenererXMLAnonyme() = 0;
    virtual std::unique_ptr<TInfoBaseXML> GenererInfoBase() = 0;
    virtual bool FermerBase() = 0;
    virtual bool OuvrirBase(const QString& AFichier) = 0;
    // The base numbers of the resources of the type.
    virtual EnsembleCardinal ListeRessources(const QString& AType) = 0;
    virtual QString GetExt() = 0;
    virtual QString GetNoeudRacine() = 0;
    virtual QString GetFiltre() = 0;
    virtual bool TestDebug1(const QString& LType, const EnsembleCardinal& LListe);

protected:
    uint32_t FIBase;
};

} // namespace orv
