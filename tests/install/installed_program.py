#!/usr/bin/python3
"""tessora-cad installed, then run from where it was installed with nothing of the build tree.

Usage: installed_program.py BUILD_DIR prefix|debian
prefix installs with `cmake --install` into a temporary prefix; debian makes the package with cpack
and unpacks it with dpkg into a throwaway root. Either way the installed program sets up the
user's installation folder without arguments, runs a script with both modules and saves.
Exit status 0 when everything holds; otherwise 1, a finding a line.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from ezdxf_check import check as audit  # noqa: E402

# SYSTEMINIT and DRAWFRAME come from the add-on and need the helper; DRAWFRAME's bars come from the
# installation folder that --setup laid out.
SCRIPT = "HELP\nSYSTEMINIT\n@text 209 500\n@text 210 3\n@click 1\nDRAWFRAME\n@dialog 208\n@click 1\n"
INSTALLED = ["bin/tessora-cad", "lib/tessora/libtessora_host.so", "lib/tessora/KestArxBase.arx",
             "lib/tessora/tessoraInit.arx", "share/tessora/图框/图签栏/标准图签.dwg",
             "share/tessora/图框/图签栏/简易图签.dwg", "share/tessora/图框/会签栏/会签栏.dwg",
             "share/man/man1/tessora-cad.1"]


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def install_with_cmake(build, folder, findings):
    prefix = os.path.join(folder, "prefix")
    done = run(["cmake", "--install", build, "--prefix", prefix])
    if done.returncode != 0:
        findings.append(f"cmake --install failed:\n{done.stderr}")
    return prefix


def install_package(build, folder, findings):
    made = run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", folder])
    packages = glob.glob(os.path.join(folder, "tessora_*.deb"))
    if made.returncode != 0 or len(packages) != 1:
        findings.append(f"cpack made {packages}:\n{made.stdout}{made.stderr}")
        return None
    fields = {name: run(["dpkg-deb", "-f", packages[0], name]).stdout.strip() for name in ("Package", "Version", "Maintainer", "Depends")}
    depends = [entry.split()[0] for entry in fields["Depends"].split(",")]
    if fields["Package"] != "tessora" or not fields["Version"] or not fields["Maintainer"]:
        findings.append(f"package fields {fields}")
    # The shared libraries' packages, found by dpkg-shlibdeps; the package's own host library is none of them.
    for library in ("libc6", "libstdc++6", "libcairo2"):
        if library not in depends:
            findings.append(f"Depends lacks {library}: {fields['Depends']}")
    root = os.path.join(folder, "root")
    for below in ("var/lib/dpkg/info", "var/lib/dpkg/updates"):
        os.makedirs(os.path.join(root, below))
    open(os.path.join(root, "var/lib/dpkg/status"), "w").close()
    # The throwaway root has none of the dependencies and no shell for the package's ldconfig call, so
    # the files are unpacked without configuring; the program runs on this machine's libraries.
    done = run(["dpkg", "--root", root, "--force-depends", "--log=/dev/null", "--unpack", packages[0]])
    if done.returncode != 0:
        findings.append(f"dpkg -i failed:\n{done.stdout}{done.stderr}")
    return os.path.join(root, "usr")


def check_installed(prefix, build, folder, findings):
    for path in INSTALLED:
        if not os.path.isfile(os.path.join(prefix, path)):
            findings.append(f"{path} is not installed")
    for path in ("bin/tessora-cad", "lib/tessora/KestArxBase.arx", "lib/tessora/tessoraInit.arx"):
        dynamic = run(["readelf", "-d", os.path.join(prefix, path)]).stdout
        if os.path.realpath(build) in dynamic:
            findings.append(f"{path} still looks into the build tree:\n{dynamic}")
    # Formatted as man does, with every warning on.
    page = os.path.join(prefix, "share/man/man1/tessora-cad.1")
    manual = run(["groff", "-k", "-man", "-ww", "-Tutf8", page], env={"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8"}) if shutil.which("groff") else None
    if manual and (manual.returncode != 0 or "--setup" not in manual.stdout or manual.stderr):
        findings.append(f"the manual page does not format cleanly:\n{manual.stderr}")
    # Every option the program lists for itself is one the manual page describes; groff sets bold
    # by overstriking, a character, a backspace and the character again.
    program = os.path.join(prefix, "bin", "tessora-cad")
    if manual:
        described = re.sub(".\b", "", manual.stdout)
        listed = re.findall(r"^\s+(?:-\w, )?(--[\w-]+)", run([program, "--help"]).stdout, re.MULTILINE)
        undescribed = sorted({option for option in listed if option not in described})
        if not listed or undescribed:
            findings.append(f"the manual page lacks the options {undescribed} of --help")

    # A user of their own: the configuration and the installation folder go to the defaults below HOME.
    home = os.path.join(folder, "user")
    environment = {"PATH": "/usr/bin:/bin", "HOME": home} | {name: value for name, value in os.environ.items() if name.endswith("SAN_OPTIONS")}
    setup = run([program, "--setup"], env=environment)
    installation = os.path.join(home, ".local", "share", "tessora")
    if setup.returncode != 0 or f"recorded SOFTWARE\\KORVALEN\\TOVIX\\V5 installPath = {installation}" not in setup.stdout:
        findings.append(f"--setup (status {setup.returncode}):\n{setup.stdout}{setup.stderr}")
    if not os.path.isfile(os.path.join(installation, "图框", "图签栏", "标准图签.dwg")):
        findings.append(f"--setup copied no title blocks into {installation}")

    saved = os.path.join(folder, "sheet.dxf")
    sheet = run([program, "--new", "-s", "-", saved], input=SCRIPT, env=environment)
    if sheet.returncode != 0 or sheet.stderr:
        findings.append(f"the script (status {sheet.returncode}):\n{sheet.stderr}")
    if "SYSTEMINIT" not in sheet.stdout or "系统初始化：" not in sheet.stdout:
        findings.append(f"HELP shows no description of the add-on's commands:\n{sheet.stdout}")
    if not os.path.exists(saved):
        findings.append("nothing was saved")
        return
    findings.extend(f"saved drawing: {finding}" for finding in audit(saved))
    doc = ezdxf.readfile(saved)
    record = [value for code, value in doc.rootdict["系统初始化"]["比例字高"].tags if code == 70]
    bars = sorted(insert.dxf.name for insert in doc.modelspace().query("INSERT"))
    if record != [500, 3] or bars != ["会签栏.dwg", "标准图签.dwg"] or any(len(doc.blocks[bar]) == 0 for bar in bars):
        findings.append(f"saved record {record}, bars {bars}")


def main(arguments):
    if len(arguments) != 2 or arguments[1] not in ("prefix", "debian"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build, form = os.path.abspath(arguments[0]), arguments[1]
    findings = []
    with tempfile.TemporaryDirectory() as folder:
        install = install_with_cmake if form == "prefix" else install_package
        prefix = install(build, folder, findings)
        if prefix and not findings:
            check_installed(prefix, build, folder, findings)
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
