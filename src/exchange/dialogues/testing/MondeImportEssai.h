#pragma once
// test::TMondeImportEssai: the import dialog's world for tests: the host's fake (recording message
// boxes, questions answered from a queue and No when it is empty, the refreshes of the display
// counted), a context handed in, the display's identifiers set by the test, scripted file
// choosers (the answers queued, each call recorded), a progress box that records when it shows
// and hides, and the remembered format and the placement kept in memory.

#include "exchange/dialogues/import/MondeImport.h"
#include "exchange/dialogues/testing/MondeEchangeEssai.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <optional>

namespace orv::test {

class TMondeImportEssai : public TMondeEchangeEssai<IMondeImport>
{
public:
    bool ChoisirFichierSource(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                              const QString&) override
    {
        return ChoisirFichier(AChemin, AFiltre, AExtension);
    }
    void PreparerImport(TImport& AImport) override
    {
        ++Preparations;
        if (AuLancement)
            AuLancement(AImport);
    }
    int Preparations = 0;
    // Run as each preview or import starts: a test hands the kind what it needs.
    std::function<void(TImport&)> AuLancement;
};

} // namespace orv::test
