// printer-sim: behaves as one or several printers for trying the program and
// for tests. It listens on the addresses it is given (loopback, or addresses
// inside a private network namespace) and never reaches out.
//
//   printer-sim --address 127.0.0.2 --port 9100 --discovery --state printing
//   printer-sim --pty /tmp/printer-tty --script run.json --fault "delay=500" --fault e35

#include "FaultPlan.h"
#include "PtyPrinterEndpoint.h"
#include "SimulatedPrinter.h"
#include "StatusScript.h"
#include "TcpPrinterEndpoint.h"
#include "UdpDiscoveryEndpoint.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <memory>
#include <vector>

namespace {

// Returns the exit status as well as printing, so that main() can report and leave in one
// statement.
int fail(const QString &message)
{
    QTextStream(stderr) << "printer-sim: " << message << '\n';
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Simulated printers for the printer-control library."));
    options.addHelpOption();
    const QCommandLineOption address("address", "Listen on this address; once per printer (default 127.0.0.1).", "ip");
    const QCommandLineOption port("port", "TCP command port (0 picks a free one).", "port", "9100");
    // A default-constructed identity supplies the defaults for the model code and the tag, so the
    // options cannot drift from what PrinterIdentity itself holds.
    const PrinterIdentity defaults;
    const QCommandLineOption model("model", "Model code the status reply names.", "code", defaults.modelCode);
    const QCommandLineOption tag("tag", "Model tag of discovery replies.", "tag", defaults.discoveryTag);
    const QCommandLineOption serial("serial", "Serial number (printer index appended when several).", "sn",
                                    "3DP01PEU0000001");
    const QCommandLineOption name("name", "The printer's own name.", "name", "Sim printer");
    const QCommandLineOption state("state", "Fixed state: idle, heating, printing, paused, finished, error.", "phase");
    const QCommandLineOption script("script", "JSON file of scripted states.", "file");
    const QCommandLineOption discovery("discovery", "Answer discovery probes.");
    const QCommandLineOption discoveryBind("discovery-bind", "Address probes arrive at (e.g. a broadcast address).",
                                           "ip");
    const QCommandLineOption discoveryPort("discovery-port", "UDP discovery port.", "port", "18500");
    const QCommandLineOption pty("pty", "Also serve the first printer over a pseudo-terminal.");
    const QCommandLineOption ptyLink("pty-link", "Symbolic link to the pseudo-terminal.", "path");
    const QCommandLineOption store("store", "Folder that keeps the files uploaded to the printers.", "folder");
    const QCommandLineOption fault("fault", "Fault for the next connection: delay=MS;split=N;gap=MS;e35;silent;garbage;"
                                            "drop;drop=BYTES. Repeat for later connections.", "spec");
    options.addOptions({address, port, model, tag, serial, name, state, script, discovery, discoveryBind,
                        discoveryPort, pty, ptyLink, store, fault});
    // Prints the help or an error and ends the program itself for --help or an unknown option, so
    // the code below runs only with options that were recognised.
    options.process(app);

    StatusScript statusScript;
    // A script takes precedence: --state is looked at only when no --script was given, and with
    // neither the default-constructed StatusScript is used.
    if (options.isSet(script)) {
        QFile file(options.value(script));
        QString error;
        // When the file cannot be opened, fromJson() is not reached and the error stays empty, so
        // the message then names just the file.
        if (!file.open(QIODevice::ReadOnly) || !StatusScript::fromJson(file.readAll(), &statusScript, &error))
            return fail(QStringLiteral("cannot use script %1 %2").arg(file.fileName(), error));
    } else if (options.isSet(state)) {
        statusScript = StatusScript::preset(options.value(state));
    }
    std::vector<FaultPlan> faults;
    // values() keeps the command-line order, which becomes the order in which the faults are
    // queued.
    for (const QString &spec : options.values(fault)) {
        FaultPlan plan;
        QString error;
        if (!FaultPlan::parse(spec, &plan, &error))
            return fail(error);
        faults.push_back(plan);
    }

    QStringList addresses = options.values(address);
    if (addresses.isEmpty())
        addresses << QStringLiteral("127.0.0.1");
    // The printers are held by pointer, so the references given to the endpoints stay valid while
    // this vector grows. They are declared before the endpoints so that they are destroyed after
    // them.
    std::vector<std::unique_ptr<SimulatedPrinter>> printers;
    std::vector<std::unique_ptr<TcpPrinterEndpoint>> endpoints;
    QTextStream out(stdout);
    for (int i = 0; i < addresses.size(); ++i) {
        PrinterIdentity identity;
        identity.address = addresses.at(i);
        identity.modelCode = options.value(model);
        identity.discoveryTag = options.value(tag);
        // The index is appended, not added: two addresses turn "3DP01PEU0000001" into
        // "3DP01PEU00000011" and "3DP01PEU00000012". A single printer keeps the serial as given.
        identity.serialNumber = options.value(serial) + (addresses.size() > 1 ? QString::number(i + 1) : QString());
        identity.customerName = options.value(name);
        printers.push_back(std::make_unique<SimulatedPrinter>(identity, statusScript));
        // Each printer gets the whole list of faults in its own queue, so the faults are not
        // shared out among the printers.
        for (const FaultPlan &plan : faults)
            printers.back()->queueFault(plan);
        if (options.isSet(store))
            printers.back()->setStoreFolder(options.value(store));
        endpoints.push_back(std::make_unique<TcpPrinterEndpoint>(*printers.back()));
        if (!endpoints.back()->listen(QHostAddress(identity.address), quint16(options.value(port).toUInt())))
            return fail(QStringLiteral("cannot listen on %1: %2").arg(identity.address, endpoints.back()->errorString()));
        // Prints the port really in use, which with --port 0 is known only after listen().
        // Qt::endl flushes, so a program reading this output through a pipe sees the line at once.
        out << "tcp " << identity.address << ':' << endpoints.back()->port() << Qt::endl;
    }

    std::vector<std::unique_ptr<UdpDiscoveryEndpoint>> discoveryEndpoints;
    if (options.isSet(discovery)) {
        const quint16 udpPort = quint16(options.value(discoveryPort).toUInt());
        // Without --discovery-bind there is one endpoint for each printer address.
        const QStringList binds = options.isSet(discoveryBind) ? QStringList {options.value(discoveryBind)} : addresses;
        for (const QString &bind : binds) {
            auto endpoint = std::make_unique<UdpDiscoveryEndpoint>();
            // A single bind address, such as a broadcast address, serves all printers. With
            // several, each endpoint takes only the printers whose own address it listens on, so
            // one probe does not bring replies from the others.
            for (auto &printer : printers)
                if (binds.size() == 1 || printer->identity().address == bind)
                    endpoint->addPrinter(*printer);
            if (!endpoint->listen(QHostAddress(bind), udpPort))
                return fail(QStringLiteral("cannot answer discovery on %1").arg(bind));
            out << "udp " << bind << ':' << endpoint->port() << Qt::endl;
            // Kept in the outer vector because the endpoint has to outlive this loop and go on
            // answering during app.exec().
            discoveryEndpoints.push_back(std::move(endpoint));
        }
    }

    std::unique_ptr<PtyPrinterEndpoint> serialSide;
    // --pty-link alone is enough to ask for the terminal; with --pty alone the link path passed to
    // open() is empty. front() is valid, as the address list has at least one entry.
    if (options.isSet(pty) || options.isSet(ptyLink)) {
        serialSide = std::make_unique<PtyPrinterEndpoint>(*printers.front());
        if (!serialSide->open(options.value(ptyLink)))
            return fail(QStringLiteral("cannot open a pseudo-terminal: %1").arg(serialSide->errorString()));
        out << "pty " << serialSide->portPath() << Qt::endl;
    }
    out.flush();
    return app.exec();
}
