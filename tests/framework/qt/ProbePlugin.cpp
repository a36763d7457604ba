// A Qt plugin that only names a platform in its metadata, for the platform choice's search of the
// plugin folders, which reads the keys and loads nothing.
#include <QObject>
#include <QtPlugin>

class TProbePlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "de.zahlsumme.ProbePlatform" FILE "ProbePlugin.json")
};

#include "ProbePlugin.moc"
